#pragma once

// The content service as the app talks to it, without any network code: the upload's request and
// the reading of its answer, the decoding of an HTTP answer's body, the video list, and the video
// page's grid and cards. The gui sends and receives; everything it decides is here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/state.h"

namespace drovank::exchange {

// Why a content-service address cannot be used, or nullopt. The address is a scheme and a host
// (with an optional port) and no path or trailing slash; https always, http only for a loopback
// host (127.0.0.1, [::1], localhost).
std::optional<std::string> serviceAddressError(std::string_view address);

// Whether a link may be handed to the URL launcher or an image loader: http or https only.
bool isWebLink(std::string_view link);

// ---- Build upload ----

inline constexpr std::string_view kUploadPath = "/api/dbuilds/";
// The most an upload's answer may hold (it carries one id); a larger one is given up.
inline constexpr std::size_t kMaxUploadAnswerBytes = 16 * 1024;

struct UploadRequest {
  std::string path;                                          // appended to the service address
  std::vector<std::pair<std::string, std::string>> headers;  // in the order they are sent
  std::string body;                                          // UTF-8 JSON text
  std::string error;  // why nothing may be sent; the token never appears in it
  bool ok() const { return error.empty(); }
};

// The upload of the state's current build with the given bearer token.
UploadRequest makeUploadRequest(const MyHomePageState& state, std::string_view token);

// The translation key of a share link: the share page base followed by "build.html?id=".
std::string shareLinkKey(std::string_view shareBase);

struct UploadOutcome {
  std::string id;     // the stored build's id, when stored
  std::string error;  // the red bar's text otherwise
  bool ok() const { return error.empty(); }
};

// Reads the service's answer to an upload: status 200 with a usable "data"."id" gives the id
// (an integer as its digits, a string as it is: letters, digits, "-" and "_" only); another
// status gives "Failed to post <status>"; anything else a short description of the fault.
UploadOutcome readUploadAnswer(int status, std::string_view bodyText);

// ---- HTTP answer bodies ----

struct DecodedText {
  std::string text;   // UTF-8
  std::string error;  // why the bytes could not be read
  bool ok() const { return error.empty(); }
};

// Decodes an answer's body by the charset of its content type: UTF-8, ISO-8859-1 or US-ASCII by
// their registered names and aliases in any case; Latin-1 when the content type is absent, names
// no charset or another one. Bytes invalid in the named charset are an error, never replaced.
DecodedText decodeBody(std::string_view contentType, std::string_view bytes);

// A short, cut form of a text for the console: at most `limit` bytes, cut on a character border.
std::string consoleSummary(std::string_view text, std::size_t limit = 200);

// ---- Video list ----

inline constexpr std::string_view kVideoListPath =
    "/api/d-videos?populate=*&sort[0]=updatedAt%3Adesc";
// The most a video list may hold, some thousands of videos; a larger one is given up.
inline constexpr std::size_t kMaxVideoListBytes = 4 * 1024 * 1024;

struct DVideo {
  std::optional<std::string> title;
  std::optional<std::string> user;
  std::optional<std::string> videolink;
  std::optional<std::string> videoimagelink;
  std::optional<std::string> buildlink;  // the answer's "dbuildlink"
  std::optional<std::string> description;
  bool operator==(const DVideo&) const = default;
};

struct VideoList {
  std::vector<DVideo> videos;  // in the answer's order
  std::string error;           // why the list as a whole failed
  // One short line per element read, made before the element is converted: on a failure the
  // last line is the element that failed.
  std::vector<std::string> console;
  bool ok() const { return error.empty(); }
};

// Why a video list answered with a status other than 200 fails.
inline constexpr std::string_view kVideoListStatusFailure = "Failed to load";

// Reads the video list from an answer's decoded body. The body must be JSON whatever the status;
// a status other than 200 then fails with kVideoListStatusFailure; a malformed element fails the
// list.
VideoList readVideoList(int status, std::string_view bodyText);

// ---- Video page ----

inline constexpr double kVideoCardWidth = 400;
inline constexpr double kVideoGridSpacing = 1;

struct VideoGrid {
  int columns = 1;
  double cardWidth = 0;
  double gap = 0;                         // before, between and after the cards of a row
  double rowSpacing = 1;                  // between rows; every card keeps its own height
  double cardX(std::size_t index) const;  // left edge of the card at `index`
  std::size_t rowOf(std::size_t index) const { return index / static_cast<std::size_t>(columns); }
};

// The grid for a view `width` units wide: as many 400-unit cards as fit with gaps of at least 1,
// widened to fill the row. A view too narrow for one such column still gets one narrower column.
VideoGrid videoGrid(double width);

struct VideoCardParts {
  bool description = false;  // the description text
  bool openBuild = false;    // the "Open Build" button
};

// What a card shows besides its thumbnail, title, user line and "Open Video" button.
VideoCardParts videoCardParts(const DVideo& video);

}  // namespace drovank::exchange
