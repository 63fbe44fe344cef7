#pragma once

// The build record as a file and as clipboard text: the exported file's name, and the checks a
// file's bytes or the clipboard's text pass before they reach the import.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/content_service.h"

namespace drovank::exchange {

// The name offered for the export: the character id and ".txt" (hutao.txt).
std::string exportFileName(std::string_view character);

// An imported file's bytes, or why it was not read.
struct ImportFileBytes {
  std::string bytes;
  // "cannot read " and the path, then why (`reason`)
  std::string error;
  // Why alone: "it is not a regular file", "the path holds a NUL character", or the system's
  // reason ("No such file or directory", "Permission denied")
  std::string reason;
  bool ok() const { return error.empty(); }
};

// Reads at most `limit` bytes of the file at `path` for an import. Only a regular file is read:
// a named pipe, a socket, a terminal or any other device is refused before it is opened (opening
// a pipe waits for a writer, and reading a terminal waits for a line, for ever where none
// comes). The file is then opened without blocking and without becoming a controlling terminal,
// and the opened file is checked again, so a path changed between the check and the opening is
// refused too. A path that cannot be opened gives the system's reason. A path holding a NUL
// character is refused: the system would read only the part before it, naming another file.
ImportFileBytes readImportFile(const std::string& path, std::size_t limit);

// For tests: when set, called with the path between the path check and the opening, where a
// path swapped by someone else takes effect.
extern void (*beforeImportFileOpens)(const std::string& path);

// The text of an imported file: a leading byte-order mark skipped, then well-formed UTF-8 of at
// most 1 MiB; otherwise the error says why.
DecodedText recordTextFromFile(std::string_view bytes);

// The text of a paste: there must be some, of at most 1 MiB; used unchanged (no trimming).
DecodedText recordTextFromClipboard(const std::optional<std::string>& text);

}  // namespace drovank::exchange
