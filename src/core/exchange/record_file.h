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

// The text of an imported file: a leading byte-order mark skipped, then well-formed UTF-8 of at
// most 1 MiB; otherwise the error says why.
DecodedText recordTextFromFile(std::string_view bytes);

// The text of a paste: there must be some, of at most 1 MiB; used unchanged (no trimming).
DecodedText recordTextFromClipboard(const std::optional<std::string>& text);

}  // namespace drovank::exchange
