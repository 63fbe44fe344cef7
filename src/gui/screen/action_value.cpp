/*
 * Turns what a QML control reports into the core's ActionValue: a QJSValue is unwrapped first,
 * then the variant's stored type picks the result, so a number keeps the integer or floating kind
 * it came with.
 */
#include "screen/action_value.h"

#include <QJSValue>
#include <limits>

namespace drovank {

std::optional<screen::ActionValue> toActionValue(const QVariant& value) {
  // Converted to a plain variant and handled once more.
  if (value.metaType() == QMetaType::fromType<QJSValue>()) {
    return toActionValue(value.value<QJSValue>().toVariant());
  }
  switch (value.typeId()) {
    // Undefined or null gives an empty value, as for a tap.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
      return screen::ActionValue{};
    case QMetaType::Bool:
      return screen::ActionValue{value.toBool()};
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
      return screen::ActionValue{std::int64_t{value.toLongLong()}};
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar: {
      // Unsigned values above the int64 maximum, such as 2^63, give no value instead of wrapping
      // to a negative.
      const qulonglong n = value.toULongLong();
      if (n > static_cast<qulonglong>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
      return screen::ActionValue{static_cast<std::int64_t>(n)};
    }
    case QMetaType::Double:
    case QMetaType::Float:
      return screen::ActionValue{value.toDouble()};
    case QMetaType::QString:
      return screen::ActionValue{value.toString().toStdString()};
    default:
      return std::nullopt;
  }
}

}  // namespace drovank
