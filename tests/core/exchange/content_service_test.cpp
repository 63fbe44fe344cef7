// The content service without a network: addresses and links, the upload's request and answer,
// body decoding, the video list, and the video page's grid and cards.

#include "exchange/content_service.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "common/json_text.h"
#include "engine/rebuild.h"
#include "exchange/build_record.h"
#include "exchange/compact_json.h"

namespace drovank::exchange {
namespace {

TEST(ContentService, Addresses) {
  const std::pair<const char*, bool> cases[] = {
      {"https://content.example.org", true},
      {"https://content.example.org:8443", true},
      {"http://127.0.0.1:8080", true},
      {"http://localhost:1", true},
      {"http://[::1]:9000", true},
      {"https://[2001:db8::1]", true},
      {"http://content.example.org", false},  // plain http only on loopback
      {"http://127.0.0.2", false},
      {"http://localhost.example.org", false},
      {"https://content.example.org/", false},
      {"https://content.example.org/api", false},
      {"https://user@content.example.org", false},
      {"https://content.example.org:", false},
      {"https://content.example.org:99999", false},
      {"https://", false},
      {"ftp://content.example.org", false},
      {"content.example.org", false},
      {"", false},
  };
  for (const auto& [address, good] : cases) {
    // An address counts as good only when serviceAddressError returns no message; the address is
    // streamed so a failing case names itself.
    EXPECT_EQ(!serviceAddressError(address).has_value(), good) << address;
  }
}

// isWebLink accepts only http and https, with the scheme's case ignored, and needs something after
// the "//". A leading space, or a scheme that merely starts with "http", is refused.
TEST(ContentService, OnlyWebLinksOpen) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/v/1", true}, {"http://example.org", true},
      {"HTTPS://example.org", true},     {"https://", false},
      {"file:///etc/passwd", false},     {"javascript:alert(1)", false},
      {"smb://host/share", false},       {"", false},
      {" https://example.org", false},   {"httpx://example.org", false},
  };
  for (const auto& [link, web] : cases) EXPECT_EQ(isWebLink(link), web) << link;
}

// rebuild(s, 0) gives the default build, whose record starts with "ganyu" and level 80. The body's
// byte length is pinned at 3824, so any change to the record's keys or number text shows up here.
TEST(Upload, RequestForTheDefaultBuild) {
  MyHomePageState s;
  rebuild(s, 0);
  // A 256-character token checks that a long token reaches the Authorization header unchanged.
  const std::string token(256, 'a');
  const UploadRequest request = makeUploadRequest(s, token);
  ASSERT_TRUE(request.ok()) << request.error;
  EXPECT_EQ(request.path, "/api/dbuilds/");
  const std::vector<std::pair<std::string, std::string>> headers = {
      {"content-type", "application/json; charset=UTF-8"}, {"Authorization", "Bearer " + token}};
  // The headers compare as a vector, so both their order and their count of two are fixed.
  EXPECT_EQ(request.headers, headers);
  EXPECT_EQ(request.body.size(), 3824u);
  EXPECT_TRUE(request.body.starts_with(
      R"({"data":{"character":"ganyu","buildinfo":"{\"character\":\"ganyu\",\"level\":80,)"));
  EXPECT_TRUE(request.body.ends_with(R"(\"manualresdebuff\":0}"}})"));
  // The build record travels as one string, character for character.
  const nlohmann::ordered_json body = nlohmann::ordered_json::parse(request.body);
  EXPECT_EQ(body.size(), 1u);
  EXPECT_EQ(body["data"].begin().key(), "character");
  EXPECT_EQ(body["data"]["buildinfo"].get<std::string>(), exportText(s).text);
}

TEST(Upload, RefusesToSendWithoutAUsableToken) {
  MyHomePageState s;
  const std::string secret = "0123456789abcdef";
  // The three tokens are empty, carry a CR LF and another header line, or contain a space. Each
  // refused request has no body and no headers, and its error never quotes the token.
  for (const std::string& token : {std::string(), secret + "\r\nX-Evil: 1", secret + " x"}) {
    const UploadRequest request = makeUploadRequest(s, token);
    EXPECT_FALSE(request.ok()) << token;
    EXPECT_TRUE(request.body.empty());
    EXPECT_TRUE(request.headers.empty());
    EXPECT_EQ(request.error.find(secret), std::string::npos) << request.error;
  }
  EXPECT_EQ(makeUploadRequest(s, "").error, "No upload token is set");
  // A NaN percent cannot be written as a JSON number, so the request fails with a message that
  // names "stat1hppercent".
  s.stat1hppercent = std::nan("");
  EXPECT_NE(makeUploadRequest(s, secret).error.find("\"stat1hppercent\""), std::string::npos);
}

// readUploadAnswer turns a status and a body into either an id or an error. Only status 200 can
// succeed; 201 and 204 fail as "Failed to post" followed by the status.
TEST(Upload, Answers) {
  struct Case {
    int status;
    const char* body;
    const char* id;     // the stored build's id, or empty
    const char* error;  // or the red bar's text
  };
  // An id may be an integer or a string of letters, digits, hyphens and underscores. A missing or
  // null id means no build id; an empty string, other characters, a fraction or a boolean is
  // malformed.
  const Case cases[] = {
      {200, R"({"data":{"id":42,"attributes":{}}})", "42", ""},
      {200, R"({"data":{"id":"abc-DEF_9"}})", "abc-DEF_9", ""},
      {200, R"({"meta":{},"data":{"id":7}})", "7", ""},
      {201, R"({"data":{"id":42}})", "", "Failed to post 201"},
      {204, "", "", "Failed to post 204"},
      {500, "<html>oops</html>", "", "Failed to post 500"},
      {200, "stored!", "", "The service's answer is not JSON"},
      {200, "", "", "The service's answer is not JSON"},
      {200, "[1]", "", "The service's answer has no \"data\" object"},
      {200, R"({"data":[{"id":1}]})", "", "The service's answer has no \"data\" object"},
      {200, R"({"data":{}})", "", "The service's answer has no build id"},
      {200, R"({"data":{"id":null}})", "", "The service's answer has no build id"},
      {200, R"({"data":{"id":""}})", "", "The service's build id is malformed"},
      {200, R"({"data":{"id":"1&x=<script>"}})", "", "The service's build id is malformed"},
      {200, R"({"data":{"id":"../admin"}})", "", "The service's build id is malformed"},
      {200, R"({"data":{"id":1.5}})", "", "The service's build id is malformed"},
      {200, R"({"data":{"id":true}})", "", "The service's build id is malformed"},
  };
  for (const Case& c : cases) {
    const UploadOutcome outcome = readUploadAnswer(c.status, c.body);
    EXPECT_EQ(outcome.id, c.id) << c.status << " " << c.body;
    EXPECT_EQ(outcome.error, c.error) << c.status << " " << c.body;
  }
  // shareLinkKey appends "build.html?id=" to a base address that already ends in a slash.
  EXPECT_EQ(shareLinkKey("https://builds.example.org/"),
            "https://builds.example.org/build.html?id=");
}

// decodeBody chooses the decoding from the charset parameter. The parameter's name is matched in
// any case, its value may be quoted, and "UTF8" without a hyphen also counts as UTF-8.
TEST(HttpBody, DecodesByTheContentTypesCharset) {
  const std::string utf8 = "\xe9\x9b\xb7 caf\xc3\xa9";  // 雷 café
  struct Case {
    const char* contentType;
    std::string bytes;
    std::string text;   // when decoded
    const char* error;  // or the error
  };
  // Example of the Latin-1 rule: with no content type, the bytes C3 A9 are two characters, and
  // each becomes two UTF-8 bytes, giving C3 83 C2 A9. The refused UTF-8 cases are an overlong
  // form, a surrogate, a code point above U+10FFFF and a sequence cut short.
  const Case cases[] = {
      {"application/json; charset=utf-8", utf8, utf8, ""},
      {"application/json;charset=\"UTF-8\"", utf8, utf8, ""},
      {"application/json; Charset=UTF8", utf8, utf8, ""},
      // Without a charset, or with one we do not know, each byte is one Latin-1 character.
      {"application/json", "caf\xe9", "caf\xc3\xa9", ""},
      {"", "\xc3\xa9", "\xc3\x83\xc2\xa9", ""},
      {"text/plain; charset=windows-1252", "\xe9", "\xc3\xa9", ""},
      {"text/plain; charset=ISO-8859-1", "\xff", "\xc3\xbf", ""},
      {"text/plain; charset=us-ascii", "plain", "plain", ""},
      {"text/plain; charset=us-ascii", "caf\xe9", "", "the answer is not valid US-ASCII"},
      {"application/json; charset=utf-8", "caf\xe9", "", "the answer is not valid UTF-8"},
      {"application/json; charset=utf-8", "\xc0\xaf", "", "the answer is not valid UTF-8"},
      {"application/json; charset=utf-8", "\xed\xa0\x80", "", "the answer is not valid UTF-8"},
      {"application/json; charset=utf-8", "\xf4\x90\x80\x80", "", "the answer is not valid UTF-8"},
      {"application/json; charset=utf-8", "ab\xe9\x9b", "", "the answer is not valid UTF-8"},
      {"application/json; charset=utf-8", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80", ""},
      {"json", "{}", "", "the answer's content type is malformed"},
      {"application/json; charset", "{}", "", "the answer's content type is malformed"},
      {"text/ plain", "{}", "", "the answer's content type is malformed"},
  };
  // Both text and error are checked, so a failed decode must also leave the text empty.
  for (const Case& c : cases) {
    const DecodedText decoded = decodeBody(c.contentType, c.bytes);
    EXPECT_EQ(decoded.text, c.text) << c.contentType;
    EXPECT_EQ(decoded.error, c.error) << c.contentType;
  }
}

TEST(HttpBody, ConsoleSummaryIsShortAndPrintable) {
  // A newline becomes a space, so the summary stays on one console line.
  EXPECT_EQ(consoleSummary("{\"data\":\n1}"), "{\"data\": 1}");
  // The text is 198 + 3 + 50 = 251 bytes. The kept prefix stops at 198, before the three-byte
  // character rather than inside it, and the full length follows.
  const std::string longText = std::string(198, 'x') + "\xe9\x9b\xb7" + std::string(50, 'y');
  const std::string summary = consoleSummary(longText);
  EXPECT_EQ(summary, std::string(198, 'x') + "... (251 bytes)");  // not inside the character
}

// Builds a video with only the title set, to compare against results whose other fields were null
// or absent.
DVideo titled(const char* title) {
  DVideo video;
  video.title = title;
  return video;
}

// Builds a video with only the user set, for results whose title was null or missing.
DVideo byUser(const char* user) {
  DVideo video;
  video.user = user;
  return video;
}

// readVideoList needs status 200 and a JSON object whose "data" is an array of objects, each with
// an "attributes" object. Videos keep the list's order, and null or missing attributes leave the
// defaults.
TEST(VideoList, Answers) {
  const std::string full =
      R"({"title":"T","user":"U","videolink":"https://v/1","videoimagelink":"https://i/1",)"
      R"("dbuildlink":"https://b/1","description":"D"})";
  struct Case {
    const char* what;
    int status;
    std::string body;
    std::vector<DVideo> videos;
    const char* error;  // the start of the error, or empty
  };
  // The aggregate's fields follow the same order as the keys in full.
  const DVideo fullVideo{"T", "U", "https://v/1", "https://i/1", "https://b/1", "D"};
  // A 404 with JSON fails as "Failed to load", but a 502 with HTML fails as "not JSON", so the
  // body is parsed before the status is judged. Element errors name a zero-based index, and an
  // attribute id must be an integer or null.
  const Case cases[] = {
      {"empty list", 200, R"({"data":[]})", {}, ""},
      {"order kept",
       200,
       R"({"data":[{"attributes":{"title":"b"}},{"attributes":{"title":"a"}},)"
       R"({"attributes":{"title":"c"}}],"meta":{"pagination":{}}})",
       {titled("b"), titled("a"), titled("c")},
       ""},
      {"every field", 200, R"({"data":[{"id":3,"attributes":)" + full + "}]}", {fullVideo}, ""},
      {"nulls and gaps",
       200,
       R"({"data":[{"attributes":{"id":5,"title":null,"user":"U","dbuildlink":null}}]})",
       {byUser("U")},
       ""},
      {"id null", 200, R"({"data":[{"attributes":{"id":null,"user":"U"}}]})", {byUser("U")}, ""},
      {"404 with JSON", 404, R"({"error":{}})", {}, "Failed to load"},
      {"201 with a list", 201, R"({"data":[]})", {}, "Failed to load"},
      {"502 with HTML", 502, "<html></html>", {}, "the video list is not JSON"},
      {"204 empty", 204, "", {}, "the video list is not JSON"},
      {"200 not JSON", 200, "oops", {}, "the video list is not JSON"},
      {"200 not JSON, half a character quoted", 200, "\xC3\xA9", {}, "the video list is not JSON"},
      {"top level array", 200, "[]", {}, "the video list has no \"data\" list"},
      {"data missing", 200, "{}", {}, "the video list has no \"data\" list"},
      {"data null", 200, R"({"data":null})", {}, "the video list has no \"data\" list"},
      {"data object", 200, R"({"data":{}})", {}, "the video list has no \"data\" list"},
      {"element not object",
       200,
       R"({"data":[{"attributes":{}},3]})",
       {},
       "video 1 has no \"attributes\""},
      {"no attributes", 200, R"({"data":[{"id":1}]})", {}, "video 0 has no \"attributes\""},
      {"attributes not object",
       200,
       R"({"data":[{"attributes":"x"}]})",
       {},
       "video 0 has no \"attributes\""},
      {"number title",
       200,
       R"({"data":[{"attributes":{"title":3}}]})",
       {},
       "video 0 has a \"title\""},
      {"object description",
       200,
       R"({"data":[{"attributes":{"description":{}}}]})",
       {},
       "video 0 has a \"description\""},
      {"string id", 200, R"({"data":[{"attributes":{"id":"3"}}]})", {}, "video 0 has an \"id\""},
      {"fraction id", 200, R"({"data":[{"attributes":{"id":3.5}}]})", {}, "video 0 has an \"id\""},
  };
  for (const Case& c : cases) {
    const VideoList list = readVideoList(c.status, c.body);
    EXPECT_EQ(list.videos, c.videos) << c.what;
    // Errors are compared by prefix only. The error must stay valid UTF-8 even when the body held
    // half a character, and ok() must agree with an empty expected error.
    EXPECT_TRUE(list.error.starts_with(c.error)) << c.what << ": " << list.error;
    EXPECT_TRUE(isValidUtf8(list.error)) << c.what;
    EXPECT_EQ(list.ok(), *c.error == '\0') << c.what;
  }
}

// Each element is summarized on the console before it is checked, so the bad element 1 is the last
// line and element 2 is never printed. Keys appear in braces, a nested array is shown only as
// "array", and a 1000-character title is cut to keep the line under 250 bytes.
TEST(VideoList, PrintsEachElementBeforeReadingIt) {
  const VideoList list = readVideoList(
      200, R"({"data":[{"attributes":{"title":"a\nb"}},{"id":2},{"attributes":{}}]})");
  EXPECT_FALSE(list.ok());
  // The failing element is the last one printed; control characters do not reach the console.
  const std::vector<std::string> console = {R"(video 0: object {attributes} "a b")",
                                            R"(video 1: object {id})"};
  EXPECT_EQ(list.console, console);
  EXPECT_EQ(readVideoList(200, R"({"data":[[[1]]]})").console,
            std::vector<std::string>{"video 0: array"});
  const std::string longTitle(1000, 'x');
  const VideoList one =
      readVideoList(200, R"({"data":[{"attributes":{"title":")" + longTitle + R"("}}]})");
  ASSERT_EQ(one.console.size(), 1u);
  EXPECT_LT(one.console[0].size(), 250u);
}

// Every reader of outside JSON refuses a text nested past the bound, with its message, and
// reads one at the bound. A text nested 100,000 deep parses without recursion; what went wrong
// before was a recursive walk of the value afterwards.
TEST(OutsideJson, DepthBound) {
  // nested(d) wraps inner in d brackets, so nested(kMaxJsonDepth) sits exactly at the bound of 64
  // levels named in the message.
  const auto nested = [](std::size_t depth, std::string_view inner = "1") {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
  };
  EXPECT_TRUE(readJsonText<nlohmann::json>(nested(kMaxJsonDepth)).ok());
  // One level past the bound is refused with the depth message and leaves the value null.
  const ReadJson<nlohmann::json> over = readJsonText<nlohmann::json>(nested(kMaxJsonDepth + 1));
  EXPECT_EQ(over.error, "the JSON text is nested more than 64 levels deep");
  EXPECT_TRUE(over.value.is_null());
  // Objects count as arrays do, mixed or not, wherever they stand.
  std::string objects;
  // Sixty-four repetitions of an object holding an array open 128 levels.
  for (std::size_t i = 0; i < kMaxJsonDepth; ++i) objects += R"({"a":[)";
  EXPECT_FALSE(readJsonText<nlohmann::ordered_json>(objects).ok());
  // Two outer levels plus 62 give exactly 64, which is accepted; with 63 the depth is 65 and the
  // text is refused.
  EXPECT_EQ(readJsonText<nlohmann::json>(R"([{"a":)" + nested(kMaxJsonDepth - 2) + "}]").error, "");
  EXPECT_FALSE(readJsonText<nlohmann::json>(R"([{"a":)" + nested(kMaxJsonDepth - 1) + "}]").ok());
  // Garbage after the value is an error, as before.
  EXPECT_EQ(readJsonText<nlohmann::json>("[1] x").error,
            "syntax error while parsing value - invalid literal; expected end of input");

  // The brackets around "{}" make 100,001 levels. The video list puts its own prefix before the
  // depth message, the upload answer gives only its general message, and setbuild returns the
  // reader's message as it is.
  const std::string deep = nested(100000, "{}");
  const VideoList list = readVideoList(200, R"({"data":[)" + deep + "]}");
  EXPECT_EQ(list.error,
            "the video list is not JSON: the JSON text is nested more than 64 levels deep");
  EXPECT_TRUE(list.videos.empty());
  EXPECT_EQ(readUploadAnswer(200, R"({"data":{"id":42,"more":)" + deep + "}}").error,
            "The service's answer is not JSON");
  MyHomePageState state;
  EXPECT_EQ(setbuild(state, R"({"character":"hutao","x":)" + deep + "}").error,
            "the JSON text is nested more than 64 levels deep");
}

// The JSON reader takes a NUL byte for the end of the text: without a check of its own, a good
// value followed by a NUL and anything at all would pass as that value alone. Every reader of
// outside JSON refuses a NUL wherever it stands; an escaped one inside a string is text.
TEST(OutsideJson, NulByte) {
  using namespace std::string_literals;
  // The s literal makes a one-byte string holding NUL; a plain "\0" would be an empty C string.
  const std::string nul = "\0"s;
  // The NUL stands after the value, at the end, at the start, inside a string and between
  // elements. Each case gets the same message and a null value.
  for (const std::string& text : {"[1]" + nul + " garbage", "[1]" + nul, nul + "[1]",
                                  "[\"a" + nul + "b\"]", "[1," + nul + "2]"}) {
    const ReadJson<nlohmann::json> read = readJsonText<nlohmann::json>(text);
    EXPECT_EQ(read.error, "the JSON text contains a NUL byte") << text.size();
    EXPECT_TRUE(read.value.is_null());
  }
  EXPECT_TRUE(readJsonText<nlohmann::ordered_json>(R"(["a\u0000b"])").ok());

  // Theme 4 is hutao, as the themeId check in the import tests shows. The good hutao record
  // followed by a NUL is refused, and the ganyu state exports exactly as before.
  MyHomePageState hutao;
  rebuild(hutao, 4);
  MyHomePageState state;
  rebuild(state, 0);
  const std::string before = exportText(state).text;
  const ImportResult imported = setbuild(state, exportText(hutao).text + nul + "garbage");
  EXPECT_FALSE(imported.ok);
  EXPECT_EQ(imported.error, "the JSON text contains a NUL byte");
  EXPECT_EQ(exportText(state).text, before);
  EXPECT_EQ(readVideoList(200, R"({"data":[]})" + nul + "<html>").error,
            "the video list is not JSON: the JSON text contains a NUL byte");
  EXPECT_EQ(readUploadAnswer(200, R"({"data":{"id":42}})" + nul + "x").error,
            "The service's answer is not JSON");
}

// By these cases, columns counts how many 400-wide cards with 1-wide gaps fit, with at least one.
// Example: 1204 = 3·400 + 4·1. Below 402 the single card gets the width minus 2, floored at 0.
TEST(VideoPage, GridWidths) {
  struct Case {
    double width;
    int columns;
    double card;
    double gap;
  };
  const Case cases[] = {
      {402, 1, 400, 1},
      {803, 2, 400, 1},
      {1204, 3, 400, 1},
      {500, 1, 497.756, 1.122},
      {1280, 3, 425.270, 1.048},
      {804, 2, 400.499, 1.001},
      {300, 1, 298, 1},  // narrower than one card: one narrower column
      {0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    const VideoGrid grid = videoGrid(c.width);
    EXPECT_EQ(grid.columns, c.columns) << c.width;
    EXPECT_NEAR(grid.cardWidth, c.card, 0.001) << c.width;
    EXPECT_NEAR(grid.gap, c.gap, 0.001) << c.width;
    EXPECT_EQ(grid.rowSpacing, 1);
    // Only from 402 up do the gaps fill the row exactly; at width 0 the card is 0 but the gaps
    // still add up to 2.
    if (c.width >= 402) {
      // The gaps before, between and after the cards fill the row exactly.
      EXPECT_NEAR(grid.columns * grid.cardWidth + (grid.columns + 1) * grid.gap, c.width, 1e-9);
    }
  }
  // cardX is the gap plus the column times the card and the gap: for column 2 that is 1 + 2·401 =
  // 803. Card 3 wraps to column 0 of row 1.
  const VideoGrid three = videoGrid(1204);
  EXPECT_EQ(three.cardX(0), 1);
  EXPECT_EQ(three.cardX(2), 803);
  EXPECT_EQ(three.cardX(3), 1);  // the fourth card starts the second row at the left
  EXPECT_EQ(three.rowOf(3), 1u);
  EXPECT_EQ(three.rowOf(2), 0u);
}

// The description shows only when both a description and a build link are present. The open-build
// part shows whenever a link is present, even an empty one.
TEST(VideoPage, CardParts) {
  struct Case {
    std::optional<std::string> buildlink;
    std::optional<std::string> description;
    bool showsDescription;
    bool showsOpenBuild;
  };
  const Case cases[] = {
      {"https://b", "D", true, true},
      {std::nullopt, "D", false, false},
      {"https://b", std::nullopt, false, true},
      {"", std::nullopt, false, true},  // an empty link is present
      {"", "", true, true},
      {std::nullopt, std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    DVideo video;
    video.buildlink = c.buildlink;
    video.description = c.description;
    const VideoCardParts parts = videoCardParts(video);
    EXPECT_EQ(parts.description, c.showsDescription);
    EXPECT_EQ(parts.openBuild, c.showsOpenBuild);
  }
}

}  // namespace
}  // namespace drovank::exchange
