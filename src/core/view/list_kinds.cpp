/*
 * Maps each child-list field to the bit set of row kinds it may hold, built with kindSet over
 * Body's alternatives. Options sections, groups and units share one controls set, and any field
 * not listed here gets kAnyKind.
 */
#include "view/list_kinds.h"

namespace drovank::screen {

KindSet listKinds(Field list) {
  using namespace kinds;
  // What an options section, group or unit lays out.
  constexpr KindSet controls =
      kindSet<Header, Gap, Chip, Choice, Slider, Dropdown, Digits, Group, Unit>();
  switch (list) {
    case Field::entries:
      // Entries serve both a block and an options section, so they admit legends and every control
      // kind.
      return kindSet<Legend>() | controls;
    case Field::bars:
      return kindSet<Bar>();
    case Field::header:
    case Field::body:
      return kindSet<Damage>();
    case Field::columns:
      return kindSet<Column>();
    case Field::lines:
    case Field::slotLabel:
      return kindSet<Text>();
    case Field::mainStat:
      return kindSet<Text, Dropdown>();
    case Field::iconCard:
    case Field::subStats:
      return kindSet<Card>();
    case Field::star:
    case Field::level:
    case Field::slide:
      return kindSet<Slider>();
    case Field::check:
      return kindSet<Check>();
    case Field::down:
    case Field::up:
      return kindSet<Arrow>();
    default:
      return kAnyKind;
  }
}

}  // namespace drovank::screen
