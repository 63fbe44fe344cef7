// Fuzz target of the video list: the bytes are an answer's body and take the way the video page
// reads it: decoded by the content type's charset (UTF-8 as named, Latin-1 without one), then
// read as the list under status 200 and under another status. What must hold:
//   - decoding: Latin-1 always reads and gives UTF-8; UTF-8 reads exactly the valid UTF-8
//     bodies, unchanged;
//   - a read list holds one video and one console line per element; a failed one holds no video
//     and says why in a short UTF-8 text (the page shows it under its failure text);
//   - a body with a NUL byte anywhere is no list (the JSON reader would stop at it);
//   - every console line is short, UTF-8 and free of control characters;
//   - another status never gives a list: it fails with "Failed to load", or as the body fails
//     under status 200 (a body that is not JSON);
//   - nothing throws, and nothing overflows the stack (a deep answer included).

#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/compact_json.h"
#include "exchange/content_service.h"
#include "promise.h"

namespace {

using namespace drovank;
using fuzz::require;

// Longer texts would bury the page or the console: a few lines at most.
constexpr std::size_t kMaxErrorBytes = 300;
constexpr std::size_t kMaxConsoleLineBytes = 300;

bool hasControlCharacter(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  }
  return false;
}

exchange::VideoList readChecked(int status, const std::string& text) {
  exchange::VideoList list = exchange::readVideoList(status, text);
  for (const std::string& line : list.console) {
    require(line.size() <= kMaxConsoleLineBytes, "a console line is short", line);
    require(exchange::isValidUtf8(line), "a console line is UTF-8", line);
    require(!hasControlCharacter(line), "a console line has no control characters", line);
  }
  if (list.ok()) {
    require(list.console.size() == list.videos.size(), "one console line per video read");
    require(text.find('\0') == std::string::npos, "a body with a NUL byte is no list");
    for (const exchange::DVideo& video : list.videos) {
      for (const auto* text : {&video.title, &video.user, &video.videolink, &video.videoimagelink,
                               &video.buildlink, &video.description}) {
        require(!*text || exchange::isValidUtf8(**text), "a video's texts are UTF-8");
      }
    }
    return list;
  }
  require(list.videos.empty(), "a failed list holds no video");
  require(list.error.size() <= kMaxErrorBytes, "a failure says why in a few words",
          list.error.substr(0, 400));
  require(exchange::isValidUtf8(list.error), "a failure is UTF-8 text");
  return list;
}

void read(const std::string& text) {
  const exchange::VideoList list = readChecked(200, text);
  const exchange::VideoList other = readChecked(404, text);
  require(!other.ok(), "only status 200 gives a list");
  // The body is read before the status is looked at.
  require(other.error == "Failed to load" || (!list.ok() && other.error == list.error),
          "another status fails to load, or fails as the body does", other.error);
}

void run(std::string_view bytes) {
  const exchange::DecodedText latin1 = exchange::decodeBody("application/json", bytes);
  require(latin1.ok(), "a Latin-1 body always decodes", latin1.error);
  require(exchange::isValidUtf8(latin1.text), "a decoded body is UTF-8");
  read(latin1.text);

  const exchange::DecodedText utf8 = exchange::decodeBody("application/json; charset=utf-8", bytes);
  require(utf8.ok() == exchange::isValidUtf8(bytes), "a UTF-8 body decodes when it is valid");
  if (!utf8.ok()) return;
  require(utf8.text == bytes, "a UTF-8 body decodes unchanged");
  // Pure ASCII reads the same either way: no need to read it twice.
  if (utf8.text != latin1.text) read(utf8.text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::nothingThrows([&] { run(std::string_view(reinterpret_cast<const char*>(data), size)); });
  return 0;
}
