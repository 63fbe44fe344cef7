// drovank_screenshot: starts the app offscreen and writes PNGs of its window.
//
//   drovank_screenshot --out page.png [--size 1280x800] [--locale en|zh-Hans|ja-JP]
//                      [--theme 0..9] [--frames 5] [--full-page] [--drawer]
//                      [--rows-at-end] [--import FILE] [--act '[["<action id>", value], ...]']
//                      [--open-sections] [--show NAME] [--open-dropdown NAME]
//                      [--dialog weapon|setA|setB|substat1..substat5|analysis
//                       [--dialog-scroll END|N]]
//                      [--task sharebuild|openvideopage]
//
// --size and --locale take comma-separated lists; one shot is taken for every size in every
// locale, and --out then names each with the placeholders {locale}, {width} and {height}:
//
//   drovank_screenshot --full-page --size 900x800,1400x1100 --locale en,zh-Hans,ja-JP
//                      --out shots/page-{locale}-{width}.png
//
// --full-page writes the whole page, the part below the fold included: the body is scrolled
// through and its views are stacked between the app bar and the bottom bar, the floating
// analysis button drawn once, where the first view shows it. The window keeps its size, so the
// page is laid out as it is on that window.
//
// Before the shots, in this order: --import applies a build record file as "Import Data" does;
// --act reports actions as the screen's controls do, through the same dispatcher (the forms of
// statedump's "act"); --open-sections opens every closed section and tile the page shows (again
// before every shot, since a change of locale or size may show new ones); --dialog opens a
// picker, the sub-stat editor of an artifact slot (substat1..substat5) or the panel analysis,
// last, and anew in every locale, since a dialog keeps the texts it opened with.
// --show scrolls the page, and any view inside it, until the item of that object name
// ("panel.elementalreactions", "section.options.manual") is at the top, or as near as the views
// go; with --full-page the page is grabbed whole and the views inside it stay scrolled.
// --rows-at-end scrolls every row that scrolls sideways (a damage row, stat line or breakdown
// whose content is wider than itself) to its end before each grab, and before each view of a
// full page, so the picture shows the ends of its bars; it prints how many rows it scrolled.
// --open-dropdown opens the list of the dropdown of that object name
// ("dropdown.artifacts.sands.mainstat"). Both apply before every shot.
// A refused record, an unknown action or a refused value ends the tool with status 2, the
// reason printed; every message bar the page raises is printed on standard error.
//
// --dialog-scroll scrolls the open picker's list before the grab: END to its last option, N
// until option N (1 = the first) is at the top, or as near as the list goes. The options the
// view then shows are printed with the file's name.
//
// --task presses a button whose work the window does itself, before the shots: "sharebuild"
// uploads the build and shows its link, "openvideopage" opens the video page. Both talk to the
// content service that DROVANK_CONTENT_SERVICE names (see tools/content_service), and the
// upload needs DROVANK_CONTENT_TOKEN.
//
// The locale may also be given in its saved form (zh_Hans, ja_JP). A bad argument is named
// with the values it accepts, and the tool exits with status 2.
//
// Runs with preferences of its own in a temporary folder (never the user's, nor a running
// test's): the first locale and the theme are written there first, so the app's own restore
// path applies them; later locales are switched to as the drawer does.

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/app_root.h"
#include "dialogs/pickers.h"
#include "page_shot.h"
#include "screen/action_json.h"
#include "screen/page_driver.h"
#include "services/localization.h"
#include "services/theme_switcher.h"

using pageshot::findItem;
using pageshot::grabFullPage;
using pageshot::scrollRowsToEnd;
using pageshot::waitForFrames;

namespace {

// Lets an opening transition (drawer, dialog) or the bars' easing run its course.
void settle() {
  QEventLoop loop;
  QTimer::singleShot(600, &loop, &QEventLoop::quit);
  loop.exec();
}

// A dialog to open before the shots: a picker, a slot's sub-stat editor or the analysis.
struct Dialog {
  std::optional<drovank::dialogs::PickerKind> picker;
  int subStatSlot = 0;  // 1..5
  bool analysis = false;
};

std::optional<Dialog> parseDialog(const QString& text) {
  if (const auto picker = drovank::dialogs::pickerKindByName(text.toStdString())) {
    return Dialog{picker, 0, false};
  }
  static const QRegularExpression subStat("^substat([1-5])$");
  if (const QRegularExpressionMatch match = subStat.match(text); match.hasMatch()) {
    return Dialog{std::nullopt, match.captured(1).toInt(), false};
  }
  if (text == "analysis") return Dialog{std::nullopt, 0, true};
  return std::nullopt;
}

// The dialogs open over the page (not the drawer).
QList<QObject*> openDialogs(QQuickWindow& window) {
  QList<QObject*> open;
  for (QObject* child : window.contentItem()->children()) {
    if (child->inherits("QQuickPopup") && child->objectName() != "drawer" &&
        child->property("opened").toBool()) {
      open << child;
    }
  }
  return open;
}

// Closes the open dialogs (not the drawer); true when there was one.
bool closeDialogs(QQuickWindow& window) {
  const QList<QObject*> open = openDialogs(window);
  for (QObject* dialog : open) QMetaObject::invokeMethod(dialog, "close");
  return !open.isEmpty();
}

// Opens the dialog the way its card or button does: by the control's action.
void openDialog(const drovank::PageDriver& page, const Dialog& dialog) {
  std::string action = "_showSimpleDialogC";
  if (dialog.subStatSlot > 1) {
    action = "_showSimpleDialog" + std::to_string(dialog.subStatSlot);
  } else if (dialog.subStatSlot == 1) {
    action = "_showSimpleDialog";
  } else if (dialog.picker) {
    switch (*dialog.picker) {
      case drovank::dialogs::PickerKind::Weapon:
        action = "_showSimpleDialogw";
        break;
      case drovank::dialogs::PickerKind::SetA:
        action = "_showSimpleDialogasA";
        break;
      case drovank::dialogs::PickerKind::SetB:
        action = "_showSimpleDialogasB";
        break;
    }
  }
  page.apply(action, std::monostate{});
}

// Opens every closed section and tile in view (a section's header is "sectionHeader"; the
// section above it holds "open"). Opening one may show others inside it, so it goes on until
// none is left. Returns how many it opened.
int openSections(QQuickWindow& window, int frames) {
  int opened = 0;
  for (int round = 0; round < 20; ++round) {
    std::vector<QQuickItem*> headers;
    std::vector<QQuickItem*> pending{window.contentItem()};
    while (!pending.empty()) {
      QQuickItem* item = pending.back();
      pending.pop_back();
      if (item->objectName() == "sectionHeader") headers.push_back(item);
      for (QQuickItem* child : item->childItems()) pending.push_back(child);
    }
    int now = 0;
    for (QQuickItem* header : headers) {
      QQuickItem* section = header->parentItem();
      while (section && !section->property("open").isValid()) section = section->parentItem();
      if (!section || !section->isVisible() || section->property("open").toBool()) continue;
      section->setProperty("open", true);
      ++now;
    }
    if (now == 0) break;
    opened += now;
    waitForFrames(window, frames);
  }
  return opened;
}

// The first item of this object name that is shown, or null.
QQuickItem* findShownItem(QQuickItem* root, const QString& objectName) {
  if (!root || !root->isVisible()) return nullptr;
  if (root->objectName() == objectName) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = findShownItem(child, objectName)) return found;
  }
  return nullptr;
}

// The list of the dropdown that is the item or is inside it, or null.
QObject* dropdownList(QQuickItem* item) {
  if (auto* list = item->property("popup").value<QObject*>()) return list;
  for (QQuickItem* child : item->childItems()) {
    if (QObject* list = dropdownList(child)) return list;
  }
  return nullptr;
}

// Scrolls every view that holds the item, the innermost first, until the item's top is at the
// view's top or the view's end is reached.
void scrollIntoView(QQuickItem& item) {
  for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
    if (!view->inherits("QQuickFlickable")) continue;
    auto* content = view->property("contentItem").value<QQuickItem*>();
    if (!content) continue;
    const double top = item.mapToItem(content, QPointF(0, 0)).y();
    const double first = view->property("originY").toReal();
    const double last =
        first + std::max(0.0, view->property("contentHeight").toReal() - view->height());
    view->setProperty("contentY", std::clamp(top, first, last));
  }
}

struct Shot {
  QSize size;
  drovank::AppLocale locale;
  QString out;
};

QString outName(QString pattern, const Shot& shot) {
  return pattern.replace("{locale}", shot.locale.tag())
      .replace("{width}", QString::number(shot.size.width()))
      .replace("{height}", QString::number(shot.size.height()));
}

// Refuses a bad argument: names it and what it accepts.
int refuse(const QString& option, const QString& value, const char* accepted) {
  std::cerr << "--" << option.toStdString() << " " << value.toStdString() << ": expected "
            << accepted << '\n';
  return 2;
}

// A whole number in [low, high] written only with digits, else nullopt.
std::optional<int> wholeNumberIn(const QString& text, int low, int high) {
  static const QRegularExpression digits("^[0-9]{1,9}$");
  if (!digits.match(text).hasMatch()) return std::nullopt;
  const int n = text.toInt();
  if (n < low || n > high) return std::nullopt;
  return n;
}

// How far to scroll a picker's list: to its end, or to put an option (from 1) at the top.
struct DialogScroll {
  bool toEnd = false;
  int option = 1;
};

std::optional<DialogScroll> parseDialogScroll(const QString& text) {
  if (text.compare("END", Qt::CaseInsensitive) == 0) return DialogScroll{true, 1};
  if (const std::optional<int> option = wholeNumberIn(text, 1, 100000)) {
    return DialogScroll{false, *option};
  }
  return std::nullopt;
}

// Scrolls the open picker's list and says which options it shows: "options 5 to 9 of 9,
// at its end". Empty when no picker is open.
std::optional<std::string> scrollDialog(QQuickWindow& window, const DialogScroll& scroll,
                                        int frames) {
  QQuickItem* list = findItem(window.contentItem(), "pickerList");
  if (!list) return std::nullopt;
  if (scroll.toEnd) {
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
  } else {
    const int last = list->property("count").toInt() - 1;
    // ListView.Beginning; the view stops at its end rather than show empty space.
    QMetaObject::invokeMethod(list, "positionViewAtIndex",
                              Q_ARG(int, std::min(scroll.option - 1, last)), Q_ARG(int, 0));
  }
  waitForFrames(window, frames);
  const double top = list->property("contentY").toReal();
  const double bottom = top + list->height() - 1;
  const auto indexAt = [&](double y) {
    int index = -1;
    QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, index), Q_ARG(qreal, 1),
                              Q_ARG(qreal, y));
    return index;
  };
  const int count = list->property("count").toInt();
  const int first = indexAt(top);
  const int lastShown = indexAt(bottom) < 0 ? count - 1 : indexAt(bottom);
  std::string said = "options " + std::to_string(first + 1) + " to " +
                     std::to_string(lastShown + 1) + " of " + std::to_string(count);
  if (list->property("atYEnd").toBool()) said += ", at its end";
  return said;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
  QStandardPaths::setTestModeEnabled(true);
  QGuiApplication app(argc, argv);
  QTemporaryDir preferences;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferences.path());

  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Writes PNGs of the app's window, rendered offscreen: one for every size in every "
      "locale.");
  parser.addHelpOption();
  parser.addOptions({
      {"out",
       "PNG file to write; with several shots it names each through {locale}, {width} and "
       "{height}.",
       "file"},
      {"size", "Window sizes WxH, comma-separated (default 1280x800).", "sizes", "1280x800"},
      {"locale",
       "Locales en, zh-Hans, ja-JP (zh_Hans and ja_JP too), comma-separated (default en).",
       "locales", "en"},
      {"theme", "Theme id 0..9 (default: none saved).", "id"},
      {"frames", "Frames to wait before grabbing (default 5).", "n", "5"},
      {"full-page", "The whole page, the part below the fold included."},
      {"rows-at-end",
       "Scroll every row that scrolls sideways (damage rows, stat lines, breakdowns) to its end "
       "before each grab, so the ends of its bars show."},
      {"drawer", "Open the side drawer first."},
      {"import", "Apply a build record file first, as \"Import Data\" does.", "file"},
      {"act",
       "Report actions first, as the controls do: a JSON list [[\"<action id>\", value], ...].",
       "actions"},
      {"open-sections", "Open every closed section and tile first."},
      {"show", "Scroll the page and the views in it to the item of this object name.", "name"},
      {"open-dropdown", "Open the list of the dropdown of this object name.", "name"},
      {"dialog",
       "Open a dialog first: the picker weapon, setA or setB, the sub-stat editor substat1 to "
       "substat5, or analysis.",
       "dialog"},
      {"dialog-scroll",
       "With a picker's --dialog: scroll its list first, to END or until option N (from 1) is "
       "at the top.",
       "END|N"},
      {"task", "Press a button first: sharebuild or openvideopage.", "task"},
  });
  parser.process(app);

  if (!parser.isSet("out")) {
    std::cerr << "--out is required\n";
    return 2;
  }
  std::vector<QSize> sizes;
  for (const QString& text : parser.value("size").split(',')) {
    const QStringList size = text.trimmed().split('x');
    const std::optional<int> width = wholeNumberIn(size.value(0), 1, 16384);
    const std::optional<int> height = wholeNumberIn(size.value(1), 1, 16384);
    if (size.size() != 2 || !width || !height) {
      return refuse("size", text,
                    "WIDTHxHEIGHT, each a whole number from 1 to 16384 (e.g. 1280x800)");
    }
    sizes.emplace_back(*width, *height);
  }
  std::vector<drovank::AppLocale> locales;
  for (const QString& text : parser.value("locale").split(',')) {
    // The app writes tags with a hyphen and saves them with an underscore: take both.
    const std::optional<drovank::AppLocale> locale =
        drovank::supportedLocaleByTag(QString(text.trimmed()).replace('_', '-'));
    if (!locale) return refuse("locale", text, "en, zh-Hans (zh_Hans) or ja-JP (ja_JP)");
    locales.push_back(*locale);
  }
  if (parser.isSet("theme") && !wholeNumberIn(parser.value("theme"), 0, 9)) {
    return refuse("theme", parser.value("theme"), "a theme id from 0 to 9");
  }
  const std::optional<int> parsedFrames = wholeNumberIn(parser.value("frames"), 1, 1000);
  if (!parsedFrames) {
    return refuse("frames", parser.value("frames"), "a whole number from 1 to 1000");
  }
  const int frames = *parsedFrames;
  std::optional<Dialog> dialog;
  if (parser.isSet("dialog")) {
    dialog = parseDialog(parser.value("dialog"));
    if (!dialog) {
      return refuse("dialog", parser.value("dialog"),
                    "weapon, setA, setB, substat1 to substat5 or analysis");
    }
  }
  std::optional<DialogScroll> dialogScroll;
  if (parser.isSet("dialog-scroll")) {
    dialogScroll = parseDialogScroll(parser.value("dialog-scroll"));
    if (!dialogScroll) {
      return refuse("dialog-scroll", parser.value("dialog-scroll"),
                    "END or an option number from 1");
    }
    if (!dialog || !dialog->picker) {
      std::cerr << "--dialog-scroll needs --dialog with a picker (weapon, setA or setB)\n";
      return 2;
    }
  }
  std::vector<drovank::screen::JsonAction> actions;
  if (parser.isSet("act")) {
    const nlohmann::ordered_json list =
        nlohmann::ordered_json::parse(parser.value("act").toStdString(), nullptr, false);
    if (list.is_discarded()) {
      return refuse("act", parser.value("act"), "a JSON list [[\"<action id>\", value], ...]");
    }
    auto parsed = drovank::screen::actionsFromJson(list);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
      std::cerr << "--act: " << *error << '\n';
      return 2;
    }
    actions = std::get<std::vector<drovank::screen::JsonAction>>(std::move(parsed));
  }
  const QString importFile = parser.value("import");
  if (parser.isSet("import") && !QFile::exists(importFile)) {
    return refuse("import", importFile, "a build record file");
  }
  const QString task = parser.value("task");
  if (parser.isSet("task") && task != "sharebuild" && task != "openvideopage") {
    return refuse("task", task, "sharebuild or openvideopage");
  }
  const bool fullPage = parser.isSet("full-page");
  if (fullPage &&
      (parser.isSet("drawer") || dialog || parser.isSet("task") || parser.isSet("open-dropdown"))) {
    // A popup covers the window, not the page: it would show up in every view.
    std::cerr << "--full-page does not go with --drawer, --dialog, --task or --open-dropdown\n";
    return 2;
  }

  std::vector<Shot> shots;
  QStringList outs;
  for (const drovank::AppLocale& locale : locales) {
    for (const QSize& size : sizes) {
      Shot shot{size, locale, {}};
      shot.out = outName(parser.value("out"), shot);
      if (outs.contains(shot.out)) {
        std::cerr << "two shots would both be written to " << shot.out.toStdString()
                  << ": name them with {locale}, {width} or {height} in --out\n";
        return 2;
      }
      outs << shot.out;
      shots.push_back(std::move(shot));
    }
  }

  {
    QSettings settings("Drovank", "Drovank");
    settings.setValue(drovank::Localization::kSettingsKey, locales.front().storageName());
    if (parser.isSet("theme")) {
      settings.setValue(drovank::ThemeSwitcher::kSettingsKey, parser.value("theme"));
    }
  }

  drovank::AppRootOptions options;
  options.windowSize = sizes.front();
  drovank::AppRoot root(options);
  if (!root.start()) return 1;
  QQuickWindow* window = root.window();
  const drovank::PageDriver page(root.page());
  QStringList messages;
  page.onMessageRequested(page.object(), [&](const QString& text, const QColor&) {
    std::cerr << "message bar: " << text.toStdString() << '\n';
    messages << text;
  });
  window->show();
  if (!importFile.isEmpty()) {
    QObject* files = window->findChild<QObject*>("buildFiles");
    if (!files) {
      std::cerr << "the window has no build files to import with\n";
      return 1;
    }
    // The import refuses a record with a red message bar and changes nothing.
    const qsizetype before = messages.size();
    QMetaObject::invokeMethod(files, "importFrom", Q_ARG(QUrl, QUrl::fromLocalFile(importFile)));
    if (messages.size() != before) {
      std::cerr << "--import " << importFile.toStdString() << ": the record was refused\n";
      return 2;
    }
    std::cout << "imported " << importFile.toStdString() << ": " << page.state().currentcharacter
              << '\n';
  }
  for (const drovank::screen::JsonAction& action : actions) {
    const drovank::screen::ActionEffect effect = page.apply(action.id, action.value);
    const std::string id = drovank::screen::quotedForMessage(action.id);
    if (!effect.known) {
      std::cerr << "--act: unknown action " << id << '\n';
      return 2;
    }
    if (!effect.accepted) {
      std::cerr << "--act: action " << id << " refused its value\n";
      return 2;
    }
  }
  const bool openAll = parser.isSet("open-sections");
  if (openAll) {
    waitForFrames(*window, frames);
    std::cout << "opened " << openSections(*window, frames) << " sections and tiles\n";
  }
  if (parser.isSet("drawer")) {
    if (QObject* drawer = window->findChild<QObject*>("drawer")) {
      QMetaObject::invokeMethod(drawer, "open");
      settle();
    }
  }
  if (!task.isEmpty()) {
    // The answer, the pictures it names and the opening transition.
    page.act(task);
    for (int i = 0; i < 3; ++i) settle();
  }

  for (const Shot& shot : shots) {
    const bool newLocale = page.localeTag() != shot.locale.tag();
    if (newLocale) page.setlanguage(shot.locale.tag());
    // A dialog's texts are those of the locale it opened in: it opens anew in every locale.
    if (dialog && (newLocale || &shot == &shots.front())) {
      if (closeDialogs(*window)) settle();
      openDialog(page, *dialog);
      settle();
      // A loaded machine may take longer than the transition's course.
      QElapsedTimer waited;
      waited.start();
      while (openDialogs(*window).isEmpty() && waited.elapsed() < 10000) {
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
      }
      if (openDialogs(*window).isEmpty()) {
        std::cerr << "--dialog " << parser.value("dialog").toStdString() << ": it did not open\n";
        return 1;
      }
    }
    if (window->size() != shot.size) {
      window->resize(shot.size);
      settle();
    }
    if (!waitForFrames(*window, frames)) {
      std::cerr << "the window rendered no frames\n";
      return 1;
    }
    if (openAll && openSections(*window, frames) > 0) waitForFrames(*window, frames);
    for (const char* option : {"show", "open-dropdown"}) {
      if (!parser.isSet(option)) continue;
      QQuickItem* item = findShownItem(window->contentItem(), parser.value(option));
      if (!item) {
        std::cerr << "--" << option << " " << parser.value(option).toStdString()
                  << ": no item of that object name is shown\n";
        return 1;
      }
      scrollIntoView(*item);
      if (std::string_view(option) == "open-dropdown") {
        QObject* popup = dropdownList(item);
        if (!popup) {
          std::cerr << "--open-dropdown " << parser.value(option).toStdString()
                    << ": not a dropdown\n";
          return 1;
        }
        QMetaObject::invokeMethod(popup, "open");
        settle();
      }
      waitForFrames(*window, frames);
    }
    // Again for every shot: a new size or locale lays the list out anew.
    std::string scrolled;
    if (dialogScroll) {
      const std::optional<std::string> shown = scrollDialog(*window, *dialogScroll, frames);
      if (!shown) {
        std::cerr << "the picker did not open\n";
        return 1;
      }
      scrolled = " (" + *shown + ")";
    }
    const bool rowsAtEnd = parser.isSet("rows-at-end");
    int rowsScrolled = 0;
    const auto toEnd = [&] {
      rowsScrolled = std::max(rowsScrolled, scrollRowsToEnd(window->contentItem()));
    };
    if (rowsAtEnd) {
      toEnd();
      waitForFrames(*window, frames);
    }
    std::function<void()> beforeGrab;
    if (rowsAtEnd) beforeGrab = toEnd;
    const QImage image =
        fullPage ? grabFullPage(*window, frames, beforeGrab) : window->grabWindow();
    if (image.isNull() || !image.save(shot.out, "PNG")) {
      std::cerr << "cannot write " << shot.out.toStdString() << '\n';
      return 1;
    }
    if (rowsAtEnd) scrolled += " (" + std::to_string(rowsScrolled) + " rows at their end)";
    std::cout << shot.out.toStdString() << " " << image.width() << "x" << image.height() << scrolled
              << '\n';
  }
  return 0;
}
