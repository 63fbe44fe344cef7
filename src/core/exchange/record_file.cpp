#include "exchange/record_file.h"

#ifdef _WIN32
#include <filesystem>
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

std::string systemReason(int error) {
  return std::generic_category().message(error);
}

#ifndef _WIN32
// Why a file of this type is not read for an import, or empty for a regular file.
std::string typeRefusal(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return "it is a directory";
  return "it is not a regular file";
}

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};
#endif

}  // namespace

ImportFileBytes readImportFile(const std::string& path, std::size_t limit) {
  ImportFileBytes out;
  const std::size_t nul = path.find('\0');
  // The path as far as it can be shown: a NUL character would end the text there.
  const std::string shown =
      nul == std::string::npos ? path : path.substr(0, nul) + "\xE2\x80\xA6";  // "…"
  const auto refuse = [&](const std::string& reason) {
    out.bytes.clear();
    out.error = "cannot read " + shown + ": " + reason;
    out.reason = reason;
    return out;
  };
  if (nul != std::string::npos) return refuse("the path holds a NUL character");
#ifdef _WIN32
  // No terminals or pipes live among the files here: a regular file is read through the
  // standard library.
  std::error_code code;
  const auto status = std::filesystem::status(path, code);
  if (!code && std::filesystem::is_directory(status)) return refuse("it is a directory");
  if (!code && !std::filesystem::is_regular_file(status)) return refuse("it is not a regular file");
  if (beforeImportFileOpens) beforeImportFileOpens(path);
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  if (!file) return refuse(code ? code.message() : systemReason(errno));
  char chunk[64 * 1024];
  while (out.bytes.size() < limit && file) {
    file.read(chunk,
              static_cast<std::streamsize>(std::min(sizeof chunk, limit - out.bytes.size())));
    out.bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
  }
  if (file.bad()) return refuse("the file could not be read");
  return out;
#else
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
#endif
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
