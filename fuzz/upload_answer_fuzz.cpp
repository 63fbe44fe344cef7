// Fuzz target of the upload's answer: the bytes are an answer's body and take the way "Share
// Build" reads it: decoded as UTF-8 (as the service names it; other bytes as Latin-1, as without
// a charset), summarised for the console, then read under status 200 and under other statuses. What
// must hold:
//   - an accepted answer gives an id fit for a link: 1 to 128 letters, digits, "-" and "_";
//   - a refused one gives no id and says why in a short UTF-8 text (the red bar shows it);
//   - a body with a NUL byte anywhere is refused (the JSON reader would stop at it);
//   - another status is always "Failed to post " and the status, whatever the body;
//   - the console summary is short, UTF-8 and free of control characters;
//   - nothing throws, and nothing overflows the stack (a deep answer included).

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/compact_json.h"
#include "exchange/content_service.h"
#include "promise.h"

namespace {

using namespace drovank;
using fuzz::require;

// The red bar holds a few lines at most.
constexpr std::size_t kMaxErrorBytes = 300;

bool isIdCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

void checkSummary(const std::string& text) {
  const std::string summary = exchange::consoleSummary(text);
  // 200 bytes of text and "... (<size> bytes)".
  require(summary.size() <= 240, "the console summary is short");
  require(exchange::isValidUtf8(summary), "the console summary is UTF-8");
  for (const char c : summary) {
    require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f,
            "the console summary has no control characters");
  }
}

void read(const std::string& text) {
  const exchange::UploadOutcome outcome = exchange::readUploadAnswer(200, text);
  if (outcome.ok()) {
    require(text.find('\0') == std::string::npos, "a body with a NUL byte is refused");
    require(!outcome.id.empty() && outcome.id.size() <= 128, "an id has 1 to 128 characters",
            outcome.id);
    for (const char c : outcome.id) {
      require(isIdCharacter(c), "an id has letters, digits, '-' and '_' only", outcome.id);
    }
  } else {
    require(outcome.id.empty(), "a refused answer gives no id");
    require(outcome.error.size() <= kMaxErrorBytes, "a refusal says why in a few words",
            outcome.error.substr(0, 400));
    require(exchange::isValidUtf8(outcome.error), "a refusal is UTF-8 text");
  }
  for (const int status : {201, 500}) {
    const exchange::UploadOutcome other = exchange::readUploadAnswer(status, text);
    require(other.id.empty() && other.error == "Failed to post " + std::to_string(status),
            "another status fails to post", other.error);
  }
}

void run(std::string_view bytes) {
  exchange::DecodedText body = exchange::decodeBody("application/json; charset=utf-8", bytes);
  require(body.ok() == exchange::isValidUtf8(bytes), "a UTF-8 body decodes when it is valid");
  // Other bytes still reach the reader, as a service that names no charset sends them.
  if (!body.ok()) body = exchange::decodeBody("application/json", bytes);
  require(body.ok(), "a Latin-1 body always decodes", body.error);
  checkSummary(body.text);
  read(body.text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::nothingThrows([&] { run(std::string_view(reinterpret_cast<const char*>(data), size)); });
  return 0;
}
