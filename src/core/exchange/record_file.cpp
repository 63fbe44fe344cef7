#include "exchange/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "exchange/build_record.h"
#include "exchange/compact_json.h"

namespace drovank::exchange {

std::string exportFileName(std::string_view character) {
  return std::string(character) + ".txt";
}

void (*beforeImportFileOpens)(const std::string& path) = nullptr;

namespace {

// Why a file of this type is not read for an import, or empty for a regular file.
std::string typeRefusal(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return "it is a directory";
  return "it is not a regular file";
}

std::string systemReason(int error) {
  return std::generic_category().message(error);
}

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

ImportFileBytes readImportFile(const std::string& path, std::size_t limit) {
  ImportFileBytes out;
  const auto refuse = [&](const std::string& reason) {
    out.bytes.clear();
    out.error = "cannot read " + path + ": " + reason;
    return out;
  };
  // A path that cannot be looked at is left to the opening, which says why it fails.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    if (const std::string refusal = typeRefusal(info.st_mode); !refusal.empty()) {
      return refuse(refusal);
    }
  }
  if (beforeImportFileOpens) beforeImportFileOpens(path);
  const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) return refuse(systemReason(errno));
  if (::fstat(file.fd, &info) != 0) return refuse(systemReason(errno));
  if (const std::string refusal = typeRefusal(info.st_mode); !refusal.empty()) {
    return refuse(refusal);
  }
  char chunk[64 * 1024];
  while (out.bytes.size() < limit) {
    const ssize_t n = ::read(file.fd, chunk, std::min(sizeof chunk, limit - out.bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refuse(systemReason(errno));
    if (n == 0) break;
    out.bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return out;
}

DecodedText recordTextFromFile(std::string_view bytes) {
  DecodedText out;
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (bytes.size() > kMaxRecordBytes) {
    out.error = "the file is larger than 1 MiB";
  } else if (!isValidUtf8(bytes)) {
    out.error = "the file is not valid UTF-8 text";
  } else {
    out.text = bytes;
  }
  return out;
}

DecodedText recordTextFromClipboard(const std::optional<std::string>& text) {
  DecodedText out;
  if (!text || text->empty()) {
    out.error = "the clipboard holds no text";
  } else if (text->size() > kMaxRecordBytes) {
    out.error = "the clipboard text is larger than 1 MiB";
  } else {
    out.text = *text;
  }
  return out;
}

}  // namespace drovank::exchange
