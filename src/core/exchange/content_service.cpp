/*
 * Builds the content service's upload request for a build and reads the service's answers. It
 * validates the service address, the upload token and the returned build id. decodeBody turns
 * answer bytes into UTF-8 text using the charset named in a Content-Type value. readVideoList
 * turns a video list answer into DVideo values and records a console summary for each element.
 * videoGrid and VideoGrid::cardX lay out the video cards for a given width.
 */
#include "exchange/content_service.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "common/json_text.h"
#include "exchange/build_record.h"
#include "exchange/compact_json.h"

namespace drovank::exchange {
namespace {

using Json = nlohmann::json;

// Lowers byte by byte with tolower, so only single-byte letters change.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Only spaces and tabs count as whitespace here.
std::string_view trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Non-empty and every character passing `test`.
template <class Test>
bool allOf(std::string_view text, Test test) {
  return !text.empty() && std::all_of(text.begin(), text.end(), test);
}

// Accepts printable ASCII other than the listed separator characters, so a space, a control byte
// or any byte from 0x7f up fails.
bool isTokenChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u > 0x20 && u < 0x7f &&
         std::string_view("()<>@,;:\\\"/[]?={}").find(c) == std::string_view::npos;
}

bool isToken(std::string_view text) {
  return allOf(text, isTokenChar);
}

enum class Charset { Utf8, Latin1, Ascii };

// Matching is case-insensitive. A name that is not listed, including an empty one, is treated as
// ISO-8859-1.
Charset charsetNamed(std::string_view name) {
  const std::string n = lower(name);
  if (n == "utf-8" || n == "utf8" || n == "csutf8") return Charset::Utf8;
  for (const char* alias :
       {"us-ascii", "ascii", "us", "iso646-us", "ansi_x3.4-1968", "ansi_x3.4-1986",
        "iso_646.irv:1991", "iso-ir-6", "ibm367", "cp367", "csascii"}) {
    if (n == alias) return Charset::Ascii;
  }
  return Charset::Latin1;  // ISO-8859-1 by name, and every name we do not know
}

// The console line of a video list element: its kind and, for an object, its member names and
// the title it carries. Never the element written out: an answer can nest it without end.
std::string elementSummary(const Json& item) {
  if (!item.is_object()) return item.type_name();
  std::string line = "object {";
  for (auto it = item.begin(); it != item.end() && line.size() < 200; ++it) {
    if (it != item.begin()) line += ", ";
    line += it.key();
  }
  line += '}';
  if (const auto attributes = item.find("attributes");
      attributes != item.end() && attributes->is_object()) {
    if (const auto title = attributes->find("title");
        title != attributes->end() && title->is_string()) {
      line += " \"" + title->get_ref<const std::string&>() + '"';
    }
  }
  return consoleSummary(line);
}

}  // namespace

std::optional<std::string> serviceAddressError(std::string_view address) {
  bool secure = false;
  std::string_view rest;
  if (address.starts_with("https://")) {
    secure = true;
    rest = address.substr(8);
  } else if (address.starts_with("http://")) {
    rest = address.substr(7);
  } else {
    return "the content-service address must begin with https://";
  }
  // host[:port] or [v6 address][:port]; nothing after it, not even a slash.
  std::string_view host = rest;
  std::optional<std::string_view> port;
  // Without a '[' the search for a colon starts at 0. A '[' with no ']' leaves close at npos,
  // which is reported as a bad host.
  const std::size_t close = rest.starts_with("[") ? rest.find(']') : 0;
  const std::size_t colon = rest.find(':', close);
  if (close == std::string_view::npos) return "the content-service address has a bad host";
  if (colon != std::string_view::npos) {
    host = rest.substr(0, colon);
    port = rest.substr(colon + 1);
  }
  const bool v6 = host.size() > 2 && host.front() == '[' && host.back() == ']';
  const bool hostOk =
      v6 ? allOf(host.substr(1, host.size() - 2),
                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':'; })
         : allOf(host, [](char c) {
             return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
           });
  if (!hostOk) return "the content-service address has a bad host";
  // The length limit of 5 is tested before stoi, so stoi only ever sees up to five digits and
  // cannot overflow.
  if (port && (port->size() > 5 ||
               !allOf(*port, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
               std::stoi(std::string(*port)) > 65535)) {
    return "the content-service address has a bad port";
  }
  // Plain http is allowed only for these three loopback hosts, compared in lower case.
  if (!secure) {
    const std::string h = lower(host);
    if (h != "127.0.0.1" && h != "[::1]" && h != "localhost") {
      return "the content-service address must use https unless its host is a loopback address";
    }
  }
  return std::nullopt;
}

// The scheme is matched in any case, and at least one character must follow it.
bool isWebLink(std::string_view link) {
  const std::string l = lower(link.substr(0, 8));
  return (l.starts_with("https://") && link.size() > 8) ||
         (l.starts_with("http://") && link.size() > 7);
}

// The record text is embedded as a JSON string, so the body looks like
// {"data":{"character":"…","buildinfo":"{\"character\":…}"}} with the record escaped once more.
// Every failure sets only `error` and leaves the path, headers and body empty.
UploadRequest makeUploadRequest(const MyHomePageState& state, std::string_view token) {
  UploadRequest request;
  if (token.empty()) {
    request.error = "No upload token is set";
    return request;
  }
  // A header value must not carry spaces or control characters (nor a second header).
  if (!std::all_of(token.begin(), token.end(), [](char c) { return c > 0x20 && c < 0x7f; })) {
    request.error = "The upload token is malformed";
    return request;
  }
  const WrittenText record = exportText(state);
  if (!record.ok()) {
    request.error = record.error;
    return request;
  }
  request.path = kUploadPath;
  request.headers = {{"content-type", "application/json; charset=UTF-8"},
                     {"Authorization", "Bearer " + std::string(token)}};
  std::string& body = request.body;
  body = "{\"data\":{\"character\":";
  appendJsonString(body, state.currentcharacter);
  body += ",\"buildinfo\":";
  appendJsonString(body, record.text);
  body += "}}";
  return request;
}

// The base is used exactly as given; no slash is added before "build.html".
std::string shareLinkKey(std::string_view shareBase) {
  return std::string(shareBase) + "build.html?id=";
}

// Any status other than 200 fails before the body is parsed. The id may be a JSON integer, so 42
// becomes "42", or a string. A float or boolean id leaves the text empty and is reported as
// malformed.
UploadOutcome readUploadAnswer(int status, std::string_view bodyText) {
  UploadOutcome outcome;
  if (status != 200) {
    outcome.error = "Failed to post " + std::to_string(status);
    return outcome;
  }
  ReadJson<Json> read = readJsonText<Json>(bodyText);
  if (!read.ok()) {
    outcome.error = "The service's answer is not JSON";
    return outcome;
  }
  const Json& answer = read.value;
  if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_object()) {
    outcome.error = "The service's answer has no \"data\" object";
    return outcome;
  }
  const Json& data = answer["data"];
  const auto id = data.find("id");
  if (id == data.end() || id->is_null()) {
    outcome.error = "The service's answer has no build id";
    return outcome;
  }
  std::string text;
  if (id->is_number_integer()) {
    text = id->dump();
  } else if (id->is_string()) {
    text = id->get<std::string>();
  }
  const bool safe =
      !text.empty() && text.size() <= 128 && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
      });
  if (!safe) {
    outcome.error = "The service's build id is malformed";
    return outcome;
  }
  outcome.id = text;
  return outcome;
}

// A missing or blank content type means ISO-8859-1. The type is split on ';', and empty parameters
// such as one after a trailing ';' are skipped. A value in quotation marks loses them, with no
// handling of escapes. If several charset parameters appear, the last one wins.
DecodedText decodeBody(std::string_view contentType, std::string_view bytes) {
  DecodedText out;
  Charset charset = Charset::Latin1;
  if (!trim(contentType).empty()) {
    std::vector<std::string_view> parts;
    std::string_view rest = contentType;
    while (true) {
      const std::size_t semi = rest.find(';');
      parts.push_back(trim(rest.substr(0, semi)));
      if (semi == std::string_view::npos) break;
      rest.remove_prefix(semi + 1);
    }
    const std::string_view media = parts.front();
    const std::size_t slash = media.find('/');
    if (slash == std::string_view::npos || !isToken(media.substr(0, slash)) ||
        !isToken(media.substr(slash + 1))) {
      out.error = "the answer's content type is malformed";
      return out;
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
      const std::size_t eq = parts[i].find('=');
      if (eq == std::string_view::npos || !isToken(trim(parts[i].substr(0, eq)))) {
        if (parts[i].empty()) continue;
        out.error = "the answer's content type is malformed";
        return out;
      }
      std::string_view value = trim(parts[i].substr(eq + 1));
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      if (lower(trim(parts[i].substr(0, eq))) == "charset") charset = charsetNamed(value);
    }
  }
  switch (charset) {
    case Charset::Utf8:
      if (!isValidUtf8(bytes)) {
        out.error = "the answer is not valid UTF-8";
        return out;
      }
      out.text = bytes;
      break;
    case Charset::Ascii:
      if (std::any_of(bytes.begin(), bytes.end(),
                      [](char c) { return static_cast<unsigned char>(c) > 0x7f; })) {
        out.error = "the answer is not valid US-ASCII";
        return out;
      }
      out.text = bytes;
      break;
    // Each byte from 0x80 up becomes its two-byte UTF-8 form, so 0xe9 becomes 0xc3 0xa9, and ASCII
    // bytes are kept as they are.
    case Charset::Latin1:
      out.text.reserve(bytes.size());
      for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
          out.text += c;
        } else {
          out.text += static_cast<char>(0xc0 | (u >> 6));
          out.text += static_cast<char>(0x80 | (u & 0x3f));
        }
      }
      break;
  }
  return out;
}

// The cut backs up past continuation bytes so that a sequence is never split, and control bytes
// and DEL turn into spaces. A 300-byte text with a limit of 200 keeps 200 bytes or fewer and ends
// with "... (300 bytes)".
std::string consoleSummary(std::string_view text, std::size_t limit) {
  std::size_t cut = std::min(limit, text.size());
  // Do not split a UTF-8 sequence.
  while (cut < text.size() && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0u) == 0x80u) {
    --cut;
  }
  std::string out(text.substr(0, cut));
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  if (cut < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

// A parse failure is reported ahead of the status, and a non-200 status is reported only for a
// body that parses. The first bad element stops the read and clears the videos gathered so far,
// but the console lines made up to that point stay.
VideoList readVideoList(int status, std::string_view bodyText) {
  VideoList list;
  ReadJson<Json> read = readJsonText<Json>(bodyText);
  if (!read.ok()) {
    list.error = "the video list is not JSON: " + read.error;
    return list;
  }
  const Json& answer = read.value;
  if (status != 200) {
    list.error = kVideoListStatusFailure;
    return list;
  }
  if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array()) {
    list.error = "the video list has no \"data\" list";
    return list;
  }
  std::size_t index = 0;
  for (const Json& item : answer["data"]) {
    const std::string where = "video " + std::to_string(index++);
    list.console.push_back(where + ": " + elementSummary(item));
    if (!item.is_object() || !item.contains("attributes") || !item["attributes"].is_object()) {
      list.error = where + " has no \"attributes\" object";
      list.videos.clear();
      return list;
    }
    const Json& attributes = item["attributes"];
    // "id" may be absent or null, but if present it must be an integer; it is checked and never
    // stored.
    if (const auto id = attributes.find("id");
        id != attributes.end() && !id->is_null() && !id->is_number_integer()) {
      list.error = where + " has an \"id\" that is not an integer";
      list.videos.clear();
      return list;
    }
    DVideo video;
    const std::pair<const char*, std::optional<std::string>*> members[] = {
        {"title", &video.title},          {"user", &video.user},
        {"videolink", &video.videolink},  {"videoimagelink", &video.videoimagelink},
        {"dbuildlink", &video.buildlink}, {"description", &video.description}};
    // An absent or null member leaves its optional empty, and "dbuildlink" fills buildlink.
    for (const auto& [name, field] : members) {
      const auto it = attributes.find(name);
      if (it == attributes.end() || it->is_null()) continue;
      if (!it->is_string()) {
        list.error = where + " has a \"" + name + "\" that is not a text";
        list.videos.clear();
        return list;
      }
      *field = it->get<std::string>();
    }
    list.videos.push_back(std::move(video));
  }
  return list;
}

// Columns repeat every `columns` cards, and x is the left gap plus one card and one gap per column
// before this one.
double VideoGrid::cardX(std::size_t index) const {
  const auto column = static_cast<double>(index % static_cast<std::size_t>(columns));
  return gap + column * (cardWidth + gap);
}

// If the card width were 300 and the spacing 20, a width of 1000 would fit floor(980 / 320) = 3
// columns. The 20 left over widens each card by 20 / 3 × 300 / 320 = 6.25 to 306.25. The gap then
// becomes (1000 − 918.75) / 4 = 20.3125, so 3 cards and 4 gaps fill the width exactly.
VideoGrid videoGrid(double width) {
  VideoGrid grid;
  const double slot = kVideoCardWidth + kVideoGridSpacing;
  const double fit = std::floor((width - kVideoGridSpacing) / slot);
  // Written as !(fit >= 1) so that a NaN width also takes the single-column branch.
  if (!(fit >= 1)) {
    // Too narrow for a full card: one column over what is left between the two gaps.
    grid.columns = 1;
    grid.gap = kVideoGridSpacing;
    grid.cardWidth = std::max(0.0, width - 2 * kVideoGridSpacing);
    return grid;
  }
  const double n = std::min(fit, 10000.0);  // an absurdly wide view still gets a sane count
  grid.columns = static_cast<int>(n);
  grid.cardWidth =
      kVideoCardWidth + ((width - slot * n - kVideoGridSpacing) / n) * kVideoCardWidth / slot;
  grid.gap = (width - n * grid.cardWidth) / (n + 1);
  return grid;
}

// The first flag needs both a build link and a description; the second needs only a build link.
VideoCardParts videoCardParts(const DVideo& video) {
  return {video.buildlink.has_value() && video.description.has_value(),
          video.buildlink.has_value()};
}

}  // namespace drovank::exchange
