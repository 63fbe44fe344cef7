#include "exchange/record_file.h"

#include <filesystem>
#include <system_error>

#include "exchange/build_record.h"
#include "exchange/compact_json.h"

namespace drovank::exchange {

std::string exportFileName(std::string_view character) {
  return std::string(character) + ".txt";
}

std::string importFileRefusal(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_type type = fs::status(path, error).type();
  if (error) return {};
  switch (type) {
    case fs::file_type::fifo:
    case fs::file_type::socket:
    case fs::file_type::unknown:
      return "it is not a regular file";
    default:
      return {};
  }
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
