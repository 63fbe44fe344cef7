#include "common/json_text.h"

#include <cmath>
#include <exception>

#include "common/number_format.h"

namespace drovank {

namespace {

void newline(std::string& out, int indent, int depth) {
  if (indent < 0) return;
  out += '\n';
  out.append(static_cast<std::size_t>(indent * depth), ' ');
}

void write(const nlohmann::ordered_json& v, std::string& out, int indent, int depth) {
  using Type = nlohmann::ordered_json::value_t;
  switch (v.type()) {
    case Type::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : v.items()) {
        if (!first) out += ',';
        first = false;
        newline(out, indent, depth + 1);
        out += nlohmann::ordered_json(key).dump();
        out += indent < 0 ? ":" : ": ";
        write(item, out, indent, depth + 1);
      }
      if (!first) newline(out, indent, depth);
      out += '}';
      break;
    }
    case Type::array: {
      out += '[';
      bool first = true;
      for (const auto& item : v) {
        if (!first) out += ',';
        first = false;
        newline(out, indent, depth + 1);
        write(item, out, indent, depth + 1);
      }
      if (!first) newline(out, indent, depth);
      out += ']';
      break;
    }
    case Type::number_float: {
      const double d = v.get<double>();
      out += std::isfinite(d) ? formatShortest(d) : "null";
      break;
    }
    default:
      out += v.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
      break;
  }
}

// Builds the value as nlohmann's own reader does, counting how deep the text nests and stopping
// the read past the bound. Returning false from a start stops the whole parse (unlike a parse
// callback, whose false only drops the value).
template <class Json>
class BoundedReader {
 public:
  BoundedReader(Json& out, std::size_t maxDepth) : dom_(out, false), maxDepth_(maxDepth) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(typename Json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(typename Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(typename Json::number_float_t v, const typename Json::string_t& s) {
    return dom_.number_float(v, s);
  }
  bool string(typename Json::string_t& v) { return dom_.string(v); }
  bool binary(typename Json::binary_t& v) { return dom_.binary(v); }
  bool key(typename Json::string_t& v) { return dom_.key(v); }
  bool start_object(std::size_t n) { return enter() && dom_.start_object(n); }
  bool end_object() {
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t n) { return enter() && dom_.start_array(n); }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  bool parse_error(std::size_t, const std::string& lastRead, const nlohmann::detail::exception& e) {
    error = readerMessage(e.what(), lastRead);
    return false;
  }

  std::string error;

 private:
  bool enter() {
    if (++depth_ <= maxDepth_) return true;
    error = "the JSON text is nested more than " + std::to_string(maxDepth_) + " levels deep";
    return false;
  }

  // The reader's message alone: "[json.exception.parse_error.101] parse error at line 1,
  // column 9: syntax error while parsing value - invalid literal; last read: 'tru'" becomes
  // "syntax error while parsing value - invalid literal". What it read can be the whole text.
  static std::string readerMessage(std::string_view what, const std::string& lastRead) {
    if (what.starts_with("[json.exception")) {
      const std::size_t end = what.find("] ");
      if (end != std::string_view::npos) what.remove_prefix(end + 2);
    }
    if (what.starts_with("parse error")) {
      const std::size_t colon = what.find(": ");
      if (colon != std::string_view::npos) what.remove_prefix(colon + 2);
    }
    std::string out(what);
    for (const std::string& excerpt :
         {"; last read: '" + lastRead + "'", " parsing '" + lastRead + "'"}) {
      const std::size_t at = out.find(excerpt);
      if (at != std::string::npos) out.erase(at, excerpt.size());
    }
    // Should the quote take another form, it goes with whatever follows it.
    if (const std::size_t at = out.find("; last read"); at != std::string::npos) out.erase(at);
    return out;
  }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  std::size_t maxDepth_;
  std::size_t depth_ = 0;
};

}  // namespace

template <class Json>
ReadJson<Json> readJsonText(std::string_view text, std::size_t maxDepth) {
  ReadJson<Json> read;
  // The reader takes a NUL byte for the end of the text and would read what stands before one
  // as the whole text. No JSON text holds one outside a string, and a string holds it only
  // escaped, so a text with a NUL byte anywhere is not JSON.
  if (text.find('\0') != std::string_view::npos) {
    read.error = "the JSON text contains a NUL byte";
    return read;
  }
  BoundedReader<Json> reader(read.value, maxDepth);
  bool ok = false;
  try {
    ok = Json::sax_parse(text, &reader);
  } catch (const std::exception& e) {
    // The reader reports through parse_error; anything else (memory) is a failure all the same.
    reader.error = e.what();
  }
  if (!ok) {
    read.value = Json();
    read.error = reader.error.empty() ? "the JSON text could not be read" : reader.error;
  }
  return read;
}

template ReadJson<nlohmann::json> readJsonText(std::string_view, std::size_t);
template ReadJson<nlohmann::ordered_json> readJsonText(std::string_view, std::size_t);

std::string toJsonText(const nlohmann::ordered_json& value, int indent) {
  std::string out;
  write(value, out, indent, 0);
  return out;
}

}  // namespace drovank
