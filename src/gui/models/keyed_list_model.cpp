#include "models/keyed_list_model.h"

#include <QColor>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>

#include "services/bundled_images.h"
#include "view/value_line.h"

namespace drovank {

using screen::Field;
using screen::Row;
using screen::Rows;
namespace kinds = screen::kinds;

namespace {

// A NaN width stays the same NaN width: no signal for it on every rebuild.
bool same(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

// An empty text reads as QString::fromStdString gives it: empty, not null.
QString text(std::string_view s) {
  return QString::fromUtf8(s.empty() ? "" : s.data(), static_cast<qsizetype>(s.size()));
}
QColor rgb(screen::Rgb c) {
  return QColor(QRgb(c));
}

// A field's value as QML reads it. Pictures are bundled under their table path.
QVariant shown(Field field, const std::string& v) {
  if (field == Field::image) return v.empty() ? QUrl() : bundledImageUrl(v);
  return text(v);
}
QVariant shown(Field, const screen::FixedText& v) {
  return text(v.view());
}
QVariant shown(Field, screen::Rgb v) {
  return rgb(v);
}
QVariant shown(Field, double v) {
  return v;
}
QVariant shown(Field, int v) {
  return v;
}
QVariant shown(Field, bool v) {
  return v;
}
QVariant shown(Field, const std::optional<int>& v) {
  return v.value_or(-1);
}
QVariant shown(Field, const std::optional<double>& v) {
  return v.value_or(-1.0);
}
QVariant shown(Field, const screen::SharedList<std::string>& v) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(v.size()));
  for (const std::string& s : v) list.append(text(s));
  return list;
}
// Options and child lists are models of their own (see optionModel, childModel).
QVariant shown(Field, const screen::Options&) {
  return QVariant::fromValue<QObject*>(nullptr);
}
QVariant shown(Field, const Rows&) {
  return QVariant::fromValue<QObject*>(nullptr);
}
// A value line's pieces for QML: lists of runs, each {text, color}; a run in the text's own
// colour has none.
QVariant shown(Field, const screen::ValuePieces& v) {
  QVariantList pieces;
  for (const screen::ValuePiece& piece : v) {
    QVariantList runs;
    for (const screen::TextRun& run : piece) {
      QVariantMap shownRun{
          {"text", QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size()))}};
      if (run.color) shownRun.insert("color", rgb(*run.color));
      runs.append(shownRun);
    }
    pieces.append(QVariant(runs));
  }
  return pieces;
}

// What a row of a kind without the field gives for it: the field's empty value.
const QVariant& emptyValue(Field field) {
  static const std::array<QVariant, screen::kFieldCount> values = [] {
    std::array<QVariant, screen::kFieldCount> all;
    std::array<bool, screen::kFieldCount> seen{};
    const auto add = [&](auto kind) {
      using K = decltype(kind);
      screen::forEachField<K>([&](const auto& f) {
        const auto at = static_cast<std::size_t>(f.field);
        if (seen[at]) return;
        seen[at] = true;
        all[at] = shown(f.field, kind.*f.member);
      });
    };
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (add(std::variant_alternative_t<I, screen::Body>{}), ...);
    }
    (std::make_index_sequence<std::variant_size_v<screen::Body>>{});
    return all;
  }();
  return values[static_cast<std::size_t>(field)];
}

template <class T>
bool differs(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, double>) {
    return !same(a, b);
  } else if constexpr (std::is_same_v<T, Rows>) {
    return false;  // child lists signal in their own models
  } else {
    return a != b;
  }
}

// A damage row's title for QML: groups of parts, each part a piece of one run {text}.
QVariantList titlePieces(const Row& r) {
  QVariantList groups;
  const auto* d = std::get_if<kinds::Damage>(&r.body);
  if (!d) return groups;
  for (const std::vector<std::string_view>& parts : screen::titleParts(d->title)) {
    QVariantList group;
    for (const std::string_view part : parts) {
      const QVariantMap run{
          {"text", QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size()))}};
      group.append(QVariant(QVariantList{run}));
    }
    groups.append(QVariant(group));
  }
  return groups;
}

// The roles a list of rows of these kinds shows: the kinds' fields and a damage row's title
// cut into pieces, besides the id, the kind and whether the row is shown.
QHash<int, QByteArray> roleNamesOf(screen::KindSet kinds) {
  using R = KeyedListModel;
  QHash<int, QByteArray> names{
      {R::RowIdRole, "rowId"}, {R::KindRole, "kind"}, {R::PresentRole, "present"}};
  const auto addKind = [&](auto kind) {
    using K = typename decltype(kind)::type;
    if (!(kinds & screen::kindBit<K>())) return;
    screen::forEachField<K>([&](const auto& f) {
      const std::string_view name = screen::fieldName(f.field);
      names.insert(R::roleOf(f.field),
                   QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    });
  };
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (addKind(std::type_identity<std::variant_alternative_t<I, screen::Body>>{}), ...);
  }
  (std::make_index_sequence<std::variant_size_v<screen::Body>>{});
  if (kinds & screen::kindSet<kinds::Damage>()) names.insert(R::TitlePiecesRole, "titlePieces");
  return names;
}

// The roles whose values differ between two rows of the same id. Fields are compared
// directly, and only the kind's own: most rows of a rebuild are unchanged and must cost no
// conversions.
QList<int> changedRoles(const Row& a, const Row& b) {
  using R = KeyedListModel;
  QList<int> roles;
  if (a.body.index() != b.body.index()) {
    // Another kind: every field either kind has, and the title's pieces.
    roles.append(R::KindRole);
    std::array<bool, screen::kFieldCount> named{};
    for (const Row* r : {&a, &b}) {
      std::visit(
          [&](const auto& body) {
            using K = std::decay_t<decltype(body)>;
            screen::forEachField<K>([&](const auto& f) {
              if constexpr (!std::is_same_v<std::decay_t<decltype(body.*f.member)>, Rows>) {
                named[static_cast<std::size_t>(f.field)] = true;
              }
            });
          },
          r->body);
    }
    for (int i = 0; i < screen::kFieldCount; ++i) {
      if (named[static_cast<std::size_t>(i)]) roles.append(R::FirstFieldRole + i);
    }
    roles.append(R::TitlePiecesRole);
    return roles;
  }
  std::visit(
      [&](const auto& x) {
        using K = std::decay_t<decltype(x)>;
        const K& y = std::get<K>(b.body);
        screen::forEachField<K>([&](const auto& f) {
          if (differs(x.*f.member, y.*f.member)) roles.append(R::roleOf(f.field));
        });
      },
      a.body);
  if (roles.contains(R::roleOf(Field::title)) && a.is<kinds::Damage>()) {
    roles.append(R::TitlePiecesRole);
  }
  return roles;
}

// A row's child list of that name; null for a kind without it.
const Rows* childList(const Row& r, Field list) {
  const Rows* found = nullptr;
  screen::forEachChildList(r, [&](Field f, const Rows& rows) {
    if (f == list) found = &rows;
  });
  return found;
}

bool sameRows(const Rows& a, const Rows& b);

// Two rows show the same, child lists included; a NaN width equals itself.
bool sameRow(const Row& a, const Row& b) {
  if (a.id != b.id || a.body.index() != b.body.index()) return false;
  return std::visit(
      [&b](const auto& x) {
        using K = std::decay_t<decltype(x)>;
        const K& y = std::get<K>(b.body);
        bool equal = true;
        screen::forEachField<K>([&](const auto& f) {
          if (!equal) return;
          if constexpr (std::is_same_v<std::decay_t<decltype(x.*f.member)>, Rows>) {
            equal = sameRows(x.*f.member, y.*f.member);
          } else {
            equal = !differs(x.*f.member, y.*f.member);
          }
        });
        return equal;
      },
      a.body);
}

bool sameRows(const Rows& a, const Rows& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameRow);
}

// Every child list of b as it is in a.
bool sameChildren(const Row& a, const Row& b) {
  bool equal = true;
  screen::forEachChildList(b, [&](Field f, const Rows& rows) {
    if (!equal) return;
    const Rows* was = childList(a, f);
    equal = was && sameRows(*was, rows);
  });
  return equal;
}

}  // namespace

// How a child list's model parks its vanished rows. Breakdown blocks and damage tiles lend
// them to any later row: their rows come and go with the build, a new bar eases from the
// parked one's width, and a tile taken over by another attack's id shows anew. An options
// section keeps them for their own id, as a panel's list does: a character's chips come back
// with their labels already laid out when the character does, where relabelling another
// character's chips would lay out every label anew (showing a row again costs far less).
KeyedListModel::Parking KeyedListModel::childParking(const Row& r) {
  if (r.is<kinds::Block>() || r.is<kinds::Tile>()) return Parking::ForAnyRow;
  if (r.is<kinds::Section>()) return Parking::ForItsId;
  return Parking::None;
}

KeyedListModel::KeyedListModel(QObject* parent, screen::KindSet kinds)
    : QAbstractListModel(parent), kinds_(kinds) {}

KeyedListModel::~KeyedListModel() = default;

void KeyedListModel::setRows(const std::vector<Row>& rows) {
  const int oldCount = count();
  // Until a view has read the role names, a row of a kind the list does not name still gets
  // its roles.
  if (!named_) {
    for (const Row& row : rows) kinds_ |= screen::kindOf(row);
  }

  const bool sameIds =
      std::equal(items_.begin(), items_.begin() + shown_, rows.begin(), rows.end(),
                 [](const Item& item, const Row& row) { return item.row.id == row.id; });
  if (!sameIds) {
    // How many rows of each id the new list wants, and how many of them the shown list still
    // holds from the current position on. Keys view the ids of `rows`, which outlive this call.
    struct Tally {
      int wanted = 0;
      int held = 0;
    };
    std::unordered_map<std::string_view, Tally> tally;
    tally.reserve(rows.size());
    for (const Row& row : rows) ++tally[row.id].wanted;

    // Drop vanished ids (and surplus repeats), back to front in runs: one signal per run.
    std::vector<bool> keep(static_cast<size_t>(shown_));
    for (size_t i = 0; i < keep.size(); ++i) {
      const auto found = tally.find(items_[i].row.id);
      keep[i] = found != tally.end() && found->second.held < found->second.wanted;
      if (keep[i]) ++found->second.held;
    }
    for (int last = shown_ - 1; last >= 0;) {
      if (keep[static_cast<size_t>(last)]) {
        --last;
        continue;
      }
      int first = last;
      while (first > 0 && !keep[static_cast<size_t>(first - 1)]) --first;
      dropItems(first, last);
      last = first - 1;
    }

    // Walk the new order: a matching row is updated, a held id further down is moved up, and
    // a run of ids not held is inserted at once.
    for (size_t i = 0; i < rows.size();) {
      Tally& at = tally.find(rows[i].id)->second;
      const int index = static_cast<int>(i);
      if (index < shown_ && items_[i].row.id == rows[i].id) {
        --at.held;
        updateItem(index, rows[i]);
        ++i;
      } else if (at.held > 0) {
        size_t from = i + 1;
        while (items_[from].row.id != rows[i].id) ++from;
        moveItems(static_cast<int>(from), static_cast<int>(from), index);
        --at.held;
        updateItem(index, rows[i]);
        ++i;
      } else {
        size_t end = i + 1;
        while (end < rows.size() && tally.find(rows[end].id)->second.held == 0) ++end;
        insertItems(index, rows, i, end);
        i = end;
      }
    }
    hideParkedRows();
  } else {
    for (size_t i = 0; i < rows.size(); ++i) updateItem(static_cast<int>(i), rows[i]);
  }

  if (count() != oldCount) emit countChanged();
}

KeyedListModel* KeyedListModel::childModel(int index, Field list) const {
  if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
  const Item& item = items_[static_cast<size_t>(index)];
  for (const auto& [field, model] : item.children) {
    if (field == list) return model;
  }
  const Rows* rows = childList(item.row, list);
  if (!rows) return nullptr;
  KeyedListModel* model = makeChildModel(*rows, childParking(item.row), screen::listKinds(list));
  item.children.emplace_back(list, model);
  return model;
}

OptionListModel* KeyedListModel::optionModel(int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
  const Item& item = items_[static_cast<size_t>(index)];
  if (item.options) return item.options;
  const auto* dropdown = std::get_if<kinds::Dropdown>(&item.row.body);
  if (!dropdown) return nullptr;
  item.options = new OptionListModel(dropdown->options, const_cast<KeyedListModel*>(this));
  QQmlEngine::setObjectOwnership(item.options, QQmlEngine::CppOwnership);
  return item.options;
}

KeyedListModel* KeyedListModel::makeChildModel(const Rows& rows, Parking parking,
                                               screen::KindSet kinds) const {
  auto* model = new KeyedListModel(const_cast<KeyedListModel*>(this), kinds);
  QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
  model->setParking(parking);
  model->setRows(rows);
  return model;
}

void KeyedListModel::updateItem(int index, const Row& row, QList<int> alsoChanged) {
  Item& item = items_[static_cast<size_t>(index)];
  QList<int> roles = changedRoles(item.row, row);
  // A parked row taken over by another id shows that id.
  if (item.row.id != row.id) roles.prepend(RowIdRole);
  roles.append(alsoChanged);
  if (roles.isEmpty() && sameChildren(item.row, row)) return;

  // The child models whose lists changed; a list the new kind lacks is emptied.
  static const Rows none;
  std::vector<std::pair<KeyedListModel*, const Rows*>> changedLists;
  for (const auto& [field, model] : item.children) {
    const Rows* was = childList(item.row, field);
    const Rows* is = childList(row, field);
    if (!sameRows(was ? *was : none, is ? *is : none)) changedLists.emplace_back(model, is);
  }
  // New texts for the same options change in the row's option model; other options, or none,
  // give the row a new one when QML asks.
  if (item.options && roles.contains(roleOf(Field::options))) {
    const auto* dropdown = std::get_if<kinds::Dropdown>(&row.body);
    if (dropdown && item.row.is<kinds::Dropdown>() && item.options->retext(dropdown->options)) {
      roles.removeOne(roleOf(Field::options));
    } else {
      item.options->deleteLater();
      item.options = nullptr;
    }
  }
  if (item.row.body.index() != row.body.index() || roles.contains(roleOf(Field::valuePieces)))
    item.shownPieces = QVariant();
  item.row = row;
  for (const auto& [model, rows] : changedLists) model->setRows(rows ? *rows : none);
  if (!roles.isEmpty()) {
    const QModelIndex at = createIndex(index, 0);
    emit dataChanged(at, at, roles);
  }
}

void KeyedListModel::setKeepsVanishedRows(bool keeps) {
  if (keeps == keepsVanishedRows() || parking_ == Parking::ForAnyRow) return;
  setParking(keeps ? Parking::ForItsId : Parking::None);
  emit keepsVanishedRowsChanged();
}

void KeyedListModel::dropParkedRows() {
  removeParked();
  for (const Item& item : items_) {
    for (const auto& child : item.children) child.second->dropParkedRows();
  }
}

void KeyedListModel::insertItems(int first, const std::vector<Row>& rows, size_t from, size_t to) {
  while (from < to) {
    // A parked row that can take the next row moves to its place and shows it.
    if (const int revived = revive(first, rows, from, to)) {
      from += static_cast<size_t>(revived);
      first += revived;
      continue;
    }
    // The rest of the run up to the next row a parked one can take is made at once.
    size_t end = from + 1;
    while (end < to && findParked(rows[end]) < 0) ++end;
    const int made = static_cast<int>(end - from);
    beginInsertRows(QModelIndex(), first, first + made - 1);
    std::vector<Item> added(end - from);
    for (size_t i = from; i < end; ++i) added[i - from].row = rows[i];
    items_.insert(items_.begin() + first, std::make_move_iterator(added.begin()),
                  std::make_move_iterator(added.end()));
    shown_ += made;
    endInsertRows();
    first += made;
    from = end;
  }
}

void KeyedListModel::dropItems(int first, int last) {
  if (!park(first, last)) removeItems(first, last);
}

void KeyedListModel::setHiddenInView(int first, int last, bool hidden) {
  for (int i = first; i <= last;) {
    if (items_[static_cast<size_t>(i)].hiddenInView == hidden) {
      ++i;
      continue;
    }
    int end = i;
    while (end < last && items_[static_cast<size_t>(end + 1)].hiddenInView != hidden) ++end;
    for (int k = i; k <= end; ++k) items_[static_cast<size_t>(k)].hiddenInView = hidden;
    emit dataChanged(createIndex(i, 0), createIndex(end, 0), {PresentRole});
    i = end + 1;
  }
}

bool KeyedListModel::showsAlready(int index, const Row& row) const {
  return sameRow(items_[static_cast<size_t>(index)].row, row);
}

void KeyedListModel::removeItems(int first, int last) {
  beginRemoveRows(QModelIndex(), first, last);
  const auto begin = items_.begin() + first;
  const auto end = items_.begin() + last + 1;
  // Delegates of the removed rows may still hold their child models until they are gone.
  for (auto it = begin; it != end; ++it) {
    for (const auto& child : it->children) child.second->deleteLater();
    if (it->options) it->options->deleteLater();
  }
  items_.erase(begin, end);
  shown_ -= std::max(0, std::min(last + 1, shown_) - first);
  endRemoveRows();
}

void KeyedListModel::moveItems(int first, int last, int to) {
  beginMoveRows(QModelIndex(), first, last, QModelIndex(), to);
  const auto at = items_.begin();
  if (first > to) {
    std::rotate(at + to, at + first, at + last + 1);
  } else {
    std::rotate(at + first, at + last + 1, at + to);
  }
  endMoveRows();
}

void KeyedListModel::setParking(Parking parking) {
  if (parking == Parking::None) removeParked();
  parking_ = parking;
}

bool KeyedListModel::park(int first, int last) {
  if (parking_ == Parking::None) return false;
  if (last + 1 < shown_) moveItems(first, last, shown_);
  shown_ -= last - first + 1;
  // Rows kept for their id hold state of their own (a tile's open state, its rows' scroll),
  // which their delegate resets as it goes out of sight: they are hidden at once. Rows for
  // any id are hidden when the update ends, if no new row took them over by then.
  if (parking_ == Parking::ForItsId) {
    hideParkedRows();
    removeParked(kKeptRows + kSpareRows);
  }
  return true;
}

int KeyedListModel::findParked(const Row& row) const {
  const int size = static_cast<int>(items_.size());
  // The same id back again; else one of the same kind (for its own id: a spare one), else, for
  // any row, the first.
  const int firstSpare = parking_ == Parking::ForAnyRow ? shown_ : shown_ + kKeptRows;
  int sameKind = -1;
  for (int i = shown_; i < size; ++i) {
    const Row& parked = items_[static_cast<size_t>(i)].row;
    if (parked.id == row.id) return i;
    if (sameKind < 0 && i >= firstSpare && parked.body.index() == row.body.index()) sameKind = i;
  }
  if (sameKind >= 0 || parking_ != Parking::ForAnyRow || shown_ == size) return sameKind;
  return shown_;
}

int KeyedListModel::revive(int at, const Rows& rows, size_t from, size_t to) {
  const int parked = findParked(rows[from]);
  if (parked < 0) return 0;
  // Rows parked together that come back together, each for its own id and showing just what
  // it showed (a weapon's tiles when the weapon is chosen again): one move and one "present"
  // change for the run, not one of each per row.
  const auto returns = [&](size_t k) {
    const int i = parked + static_cast<int>(k);
    if (from + k >= to || i >= static_cast<int>(items_.size())) return false;
    const Row& next = rows[from + k];
    return items_[static_cast<size_t>(i)].row.id == next.id && (k == 0 || findParked(next) == i) &&
           showsAlready(i, next);
  };
  int run = 0;
  while (returns(static_cast<size_t>(run))) ++run;
  if (run < 2) {
    if (parked != at) moveItems(parked, parked, at);
    ++shown_;
    // A row parked in this same pass was never hidden from the view: it just shows the new row.
    const bool hidden = std::exchange(items_[static_cast<size_t>(at)].hiddenInView, false);
    updateItem(at, rows[from], hidden ? QList<int>{PresentRole} : QList<int>{});
    return 1;
  }
  if (parked != at) moveItems(parked, parked + run - 1, at);
  shown_ += run;
  setHiddenInView(at, at + run - 1, false);
  return run;
}

void KeyedListModel::removeParked(int kept) {
  const int last = static_cast<int>(items_.size()) - 1;
  if (shown_ + kept <= last) removeItems(shown_ + kept, last);
}

int KeyedListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const Item& item = items_[static_cast<size_t>(index.row())];
  const Row& r = item.row;
  const bool pieces = role == roleOf(Field::valuePieces);
  if (pieces && item.shownPieces.isValid()) return item.shownPieces;
  if (role >= FirstFieldRole && role < PresentRole) {
    const auto wanted = static_cast<Field>(role - FirstFieldRole);
    QVariant value = emptyValue(wanted);
    std::visit(
        [&](const auto& body) {
          using K = std::decay_t<decltype(body)>;
          screen::forEachField<K>([&](const auto& f) {
            if (f.field != wanted) return;
            using T = std::decay_t<decltype(body.*f.member)>;
            if constexpr (std::is_same_v<T, Rows>) {
              value = QVariant::fromValue<QObject*>(childModel(index.row(), wanted));
            } else if constexpr (std::is_same_v<T, screen::Options>) {
              value = QVariant::fromValue<QObject*>(optionModel(index.row()));
            } else {
              value = shown(wanted, body.*f.member);
            }
          });
        },
        r.body);
    if (pieces) item.shownPieces = value;
    return value;
  }
  switch (role) {
    case RowIdRole:
      return text(r.id);
    case KindRole: {
      const std::string_view kind = r.kind();
      return QString::fromLatin1(kind.data(), static_cast<qsizetype>(kind.size()));
    }
    case TitlePiecesRole:
      return titlePieces(r);
    case PresentRole:
      return !item.hiddenInView;
    default:
      return {};
  }
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
  // A few sets in all: one per list name, and every kind for a panel's own list.
  static std::vector<std::pair<screen::KindSet, QHash<int, QByteArray>>> named;
  named_ = true;
  for (const auto& [kinds, names] : named) {
    if (kinds == kinds_) return names;
  }
  return named.emplace_back(kinds_, roleNamesOf(kinds_)).second;
}

}  // namespace drovank
