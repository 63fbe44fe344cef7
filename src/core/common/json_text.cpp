#include "common/json_text.h"

#include <cmath>

#include "common/number_format.h"

namespace drovank {

namespace {

void newline(std::string& out, int indent, int depth) {
  if (indent < 0) return;
  out += '\n';
  out.append(static_cast<std::size_t>(indent * depth), ' ');
}

void write(const nlohmann::ordered_json& v, std::string& out, int indent, int depth) {
  using Type = nlohmann::ordered_json::value_t;
  switch (v.type()) {
    case Type::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, item] : v.items()) {
        if (!first) out += ',';
        first = false;
        newline(out, indent, depth + 1);
        out += nlohmann::ordered_json(key).dump();
        out += indent < 0 ? ":" : ": ";
        write(item, out, indent, depth + 1);
      }
      if (!first) newline(out, indent, depth);
      out += '}';
      break;
    }
    case Type::array: {
      out += '[';
      bool first = true;
      for (const auto& item : v) {
        if (!first) out += ',';
        first = false;
        newline(out, indent, depth + 1);
        write(item, out, indent, depth + 1);
      }
      if (!first) newline(out, indent, depth);
      out += ']';
      break;
    }
    case Type::number_float: {
      const double d = v.get<double>();
      out += std::isfinite(d) ? formatShortest(d) : "null";
      break;
    }
    default:
      out += v.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
      break;
  }
}

}  // namespace

std::string toJsonText(const nlohmann::ordered_json& value, int indent) {
  std::string out;
  write(value, out, indent, 0);
  return out;
}

}  // namespace drovank
