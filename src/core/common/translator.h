#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeinfo>

namespace drovank {

// Looks a key up in the current translation table. A key holding "." that is
// not found at the top level is looked up nested ("a.b" -> table["a"]["b"]);
// a key the table lacks translates to itself.
//
// The table lives behind a pointer so that this header, which every screen
// file includes, does not pull in the JSON library (only its declarations). A
// loaded table is never changed, so copies share it.
class Translator {
 public:
  Translator() = default;
  // A translator over a parsed table (see setTable).
  explicit Translator(nlohmann::ordered_json table);

  // Parses a table from JSON text; false (and the table left as it was) when
  // the text is not a JSON object.
  bool loadFromText(std::string_view text);
  // Takes a parsed table; anything but an object gives an empty one. Callers
  // include <nlohmann/json.hpp>.
  void setTable(nlohmann::ordered_json table);

  std::string tr(std::string_view key) const;
  // Whether the key has a translation (top level or nested).
  bool has(std::string_view key) const;

  // A value made from this table once and kept with it, shared by every copy: texts that only
  // change with the language (a translated fixed list) are then not made again on every change.
  // make(*this) runs on the first ask for the name. The value is kept with its type: asking
  // for a kept name as another type aborts the program (in every build), since the value
  // would otherwise be read as a type it is not. Without a table (never loaded), it is made
  // on every ask.
  template <class T, class Make>
  std::shared_ptr<const T> kept(std::string_view name, Make make) const {
    return std::static_pointer_cast<const T>(keptValue(name, typeid(T), [&make, this] {
      return std::shared_ptr<const void>(std::make_shared<const T>(make(*this)));
    }));
  }

 private:
  std::shared_ptr<const void> keptValue(
      std::string_view name, const std::type_info& type,
      const std::function<std::shared_ptr<const void>()>& make) const;

  struct Table;
  std::shared_ptr<const Table> table_;
};

}  // namespace drovank
