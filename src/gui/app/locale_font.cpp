#include "app/locale_font.h"

#include <QFont>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>
#include <unordered_map>

#include "services/localization.h"

namespace drovank {

// What a change of language does to an object of a type, with a plain text's font property.
struct FontRole {
  TextLayoutHold::Kind kind;
  QMetaProperty font;
};

// Each type is looked at once per change (its class names up the chain): the window holds a
// few dozen types over some two thousand objects. Only for one change: a QML type's
// meta-object lives as long as its engine.
class FontRoles {
 public:
  // Valid for the life of this object.
  const FontRole& of(const QObject& object) {
    const QMetaObject* type = object.metaObject();
    // Items of a type often come one after another (the texts of a row, its rows).
    if (type == lastType_) return *last_;
    auto [at, added] = roles_.try_emplace(type);
    if (added) at->second = roleOf(*type);
    lastType_ = type;
    last_ = &at->second;
    return at->second;
  }

 private:
  static FontRole roleOf(const QMetaObject& type) {
    FontRole role{TextLayoutHold::kindOf(type), {}};
    if (role.kind.plainText) role.font = type.property(type.indexOfProperty("font"));
    return role;
  }

  // Node-based: a role found stays where it is while others are added.
  std::unordered_map<const QMetaObject*, FontRole> roles_;
  const QMetaObject* lastType_ = nullptr;
  const FontRole* last_ = nullptr;
};

namespace {

// Visits the text items under item, each with whether it shows; a hidden item under shown
// ones is put in hidden, and what it holds is visited only withHidden.
template <typename Visit>
void forEachText(QQuickItem& item, FontRoles& roles, bool withHidden, bool shown,
                 QList<QQuickItem*>& hidden, const Visit& visit) {
  if (shown && !item.isVisible()) {
    hidden.append(&item);
    shown = false;
  }
  if (!shown && !withHidden) return;
  if (const FontRole& role = roles.of(item); role.kind.heldText || role.kind.plainText) {
    visit(item, role, shown);
  }
  // Read only: a loop over the shared list as it is would copy it.
  const QList<QQuickItem*> children = item.childItems();
  for (QQuickItem* child : children) {
    forEachText(*child, roles, withHidden, shown, hidden, visit);
  }
}

// The families for the locale over the toolkit's own choice, taken before the first change
// replaces it.
QStringList familiesFor(const AppLocale& locale) {
  static const QString baseFamily = QGuiApplication::font().family();
  return fontFamiliesFor(locale, baseFamily);
}

}  // namespace

void applyApplicationFont(const AppLocale& locale) {
  const QStringList families = familiesFor(locale);
  QFont appFont = QGuiApplication::font();
  if (appFont.families() == families) return;
  appFont.setFamilies(families);
  QGuiApplication::setFont(appFont);
}

LocaleFonts::LocaleFonts(QQuickWindow& window, const AppLocale& locale)
    : QObject(&window), window_(window), families_(familiesFor(locale)) {
  // The window's items were made under the locale's application font (applyApplicationFont
  // before the QML): only the controls, which take the style's font, are left.
  setWindowFont();
}

void LocaleFonts::prepare(const AppLocale& locale) {
  families_ = familiesFor(locale);
  applyApplicationFont(locale);
  waiting_.removeIf([](const auto& entry) { return entry.value().isNull(); });
  optionTextsHeld_.emplace();
  // Every text item waits until apply(): one whose words change, whose font changes (here,
  // through the window's font, or bound to another's), or both, is then laid out once, for all
  // of it; one where nothing changed lays out nothing. The hidden ones too: a hidden text that
  // measures words for others follows a shown one's font. The plain texts take the families
  // now, before the page retranslates; items the page makes from here on come with the
  // application font.
  FontRoles roles;
  Found found;
  collect(*window_.contentItem(), roles, true, found);
  // A closed popup's items are not in the scene.
  for (QObject* object : window_.findChildren<QObject*>()) {
    if (!roles.of(*object).kind.popup) continue;
    if (auto* content = object->property("contentItem").value<QQuickItem*>()) {
      collect(*content, roles, true, found);
    }
  }
  // The fonts once every text waits: a text bound to another's font (a hidden one that
  // measures words for it) must not lay itself out for the font alone.
  applyTo(found);
}

void LocaleFonts::apply() {
  setWindowFont();
  texts_.release();
  optionTextsHeld_.reset();
}

void LocaleFonts::setWindowFont() {
  // Only the families are set here, so the style's sizes still reach the controls.
  QFont windowFont;
  windowFont.setFamilies(families_);
  window_.setProperty("font", windowFont);
}

void LocaleFonts::collect(QQuickItem& item, FontRoles& roles, bool hold, Found& found) {
  forEachText(item, roles, hold, true, found.hidden,
              [&](QQuickItem& text, const FontRole& role, bool shown) {
                if (hold && role.kind.heldText) texts_.hold(text);
                if (shown && role.kind.plainText) found.plain.append({&text, role.font});
              });
}

void LocaleFonts::applyTo(const Found& found) {
  for (const auto& [text, property] : found.plain) {
    QFont font = property.read(text).value<QFont>();
    if (font.families() == families_) continue;
    font.setFamilies(families_);
    property.write(text, font);
  }
  for (QQuickItem* unseen : found.hidden) applyWhenShown(*unseen);
}

void LocaleFonts::applyWhenShown(QQuickItem& item) {
  if (const auto it = waiting_.constFind(&item); it != waiting_.constEnd() && !it->isNull()) return;
  waiting_.insert(&item, &item);
  auto shown = std::make_shared<QMetaObject::Connection>();
  *shown = connect(&item, &QQuickItem::visibleChanged, this, [this, &item, shown] {
    if (!item.isVisible()) return;
    disconnect(*shown);
    waiting_.remove(&item);
    FontRoles roles;
    Found found;
    collect(item, roles, false, found);
    applyTo(found);
  });
}

}  // namespace drovank
