#pragma once

// The build record as a file and as clipboard text: the exported file's name, and the checks a
// file's bytes or the clipboard's text pass before they reach the import.

#include <optional>
#include <string>
#include <string_view>

#include "exchange/content_service.h"

namespace drovank::exchange {

// The name offered for the export: the character id and ".txt" (hutao.txt).
std::string exportFileName(std::string_view character);

// Why the file at `path` is not opened for an import, or empty when it may be opened. A named
// pipe or a socket is refused: opening a pipe waits for a writer, for ever where none comes, and
// reading it waits until the writer closes. A regular file or a device is opened (a device
// without end, such as /dev/zero, is then refused by its size); a path that cannot be looked at
// is left to the opening, which says why it fails.
std::string importFileRefusal(const std::string& path);

// The text of an imported file: a leading byte-order mark skipped, then well-formed UTF-8 of at
// most 1 MiB; otherwise the error says why.
DecodedText recordTextFromFile(std::string_view bytes);

// The text of a paste: there must be some, of at most 1 MiB; used unchanged (no trimming).
DecodedText recordTextFromClipboard(const std::optional<std::string>& text);

}  // namespace drovank::exchange
