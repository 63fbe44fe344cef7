#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/translator.h"
#include "dialogs/pickers.h"
#include "models/keyed_list_model.h"
#include "screen/actions.h"
#include "screen/message_host.h"
#include "screen/swipe_detector.h"
#include "state/state.h"

class QQmlPropertyMap;

class QJSEngine;
class QQmlEngine;

namespace drovank {

class AdService;
class Localization;
class ThemeSwitcher;
class UrlLauncher;

// The one object QML sees, as the singleton `Page` of the Drovank module. It owns the
// calculator's state, follows the theme switcher (the theme id is the selected character) and
// the localisation (it owns the current translation table). After every rebuild it publishes
// what the frame shows; each property has its own change signal, emitted only when its value
// differs, so a rebuild that changes nothing on screen re-evaluates no binding.
class Page : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY primaryColorChanged)
  Q_PROPERTY(QColor lightPrimaryColor READ lightPrimaryColor NOTIFY lightPrimaryColorChanged)
  Q_PROPERTY(QString dialogLabel READ dialogLabel NOTIFY dialogLabelChanged)
  Q_PROPERTY(bool bannerLoaded READ bannerLoaded NOTIFY bannerLoadedChanged)
  // A QQmlPropertyMap (see texts()), named as an object for QML's tools.
  Q_PROPERTY(QObject* texts READ textsObject CONSTANT)
  Q_PROPERTY(bool softwareRenderer READ softwareRenderer NOTIFY softwareRendererChanged)
  // The message bars over the page, one at a time in the order raised.
  Q_PROPERTY(drovank::MessageHost* messages READ messages CONSTANT)

 public:
  Page(ThemeSwitcher& themes, Localization& localization, QObject* parent = nullptr);
  ~Page() override;

  // The page QML gets: start-up hands its page over before it loads any QML.
  static void setQmlInstance(Page* page);
  // The singleton's factory, called by the QML engine; the page stays owned by start-up.
  static Page* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

  MyHomePageState& state() { return state_; }
  const MyHomePageState& state() const { return state_; }
  const Translator& translator() const { return translator_; }

  // Applies a change to the state, then rebuilds and republishes the page.
  void setState(const std::function<void(MyHomePageState&)>& change);
  // Rebuilds the state from its inputs and the theme id, then republishes.
  void refresh();

  // Requests the page's 320x50 banner where the platform has an ad unit.
  void initState(AdService& ads);

  void setUrlLauncher(UrlLauncher* launcher);
  UrlLauncher* urlLauncher() const { return urlLauncher_; }
  MessageHost* messages() const { return messages_.get(); }
  // The red of a message bar that reports a failure.
  static QColor errorColour();

  // Material's elevation shadows are shader effects the software renderer lacks; the frame
  // draws flat controls there.
  void setSoftwareRenderer(bool software);

  // Carries out what a handler asked for beyond its change of the state: the theme, the
  // locale, a link, a console line, a message bar, and the rebuild (once, however the
  // requests above already rebuilt).
  void carryOut(const screen::ActionEffect& effect);

  QString translate(const std::string& key) const;

  // act() for C++ callers (developer tools): the handler's effect is carried out when the
  // action is known, and returned so the caller can tell an unknown id or a refused value.
  screen::ActionEffect apply(const std::string& action, const screen::ActionValue& value);

  // ---- Build exchange (files and clipboard) ----
  // Applies a build record's text: a good record switches to its character's theme and
  // rebuilds once; a refused one changes nothing and shows the red error bar. True when applied.
  bool importRecord(const std::string& text);
  // The red bar of a failed exchange: "Error: " and the reason, looked up whole as one key.
  void showExchangeError(const std::string& reason);

  QColor primaryColor() const { return published_.primaryColor; }
  QColor lightPrimaryColor() const { return published_.lightPrimaryColor; }
  QString dialogLabel() const { return published_.dialogLabel; }
  bool bannerLoaded() const { return published_.bannerLoaded; }
  // The few labels QML reads by translation key (the selection menu, the menu button, the
  // analysis button's tip, the artifact rows' accessible names); they change with the locale
  // only. One object for good, with a property per key: a binding that reads a key wakes only
  // when that key's text changes, and reads it without copying the rest.
  QQmlPropertyMap* texts() const { return texts_; }
  QObject* textsObject() const;
  bool softwareRenderer() const { return softwareRenderer_; }
  // The theme id, which names the current character.
  int themeId() const { return themeId_; }
  // The current locale's table tag: "en", "zh-Hans", "ja-JP".
  QString localeTag() const;
  // The locale's subtags joined by "_" ("zh_Hans"), as the console shows it.
  QString localeName() const;

  // Switches the locale (saved) by its table tag, as the drawer's language tiles do.
  void setlanguage(const QString& localeTag);
  // Entry point of the screen's controls: runs the action's handler on the state, then
  // carries out its effect.
  Q_INVOKABLE void act(const QString& action, const QVariant& value = {});

  // The rows of one panel of the screen (ids as in the panel list), kept up to date by every
  // rebuild; the same model for the page's whole life. Null for an unknown id.
  Q_INVOKABLE drovank::KeyedListModel* panel(const QString& id) const;

  // Where the page grid puts its five columns in a window of this size: {panelHeight, segments,
  // lines, columns: [{span, line, offset, takesPanelHeight, scrolls}]} in grid order; offset is
  // the segments before the column on its line. QML places the columns by these numbers.
  Q_INVOKABLE QVariantMap gridLayout(double windowWidth, double windowHeight) const;

  // The drags over the page's grid, for the hidden swipe sequence: the start, each movement
  // (logical pixels since the previous report) and the end of one drag.
  Q_INVOKABLE void panStarted();
  Q_INVOKABLE void panMoved(double dx, double dy);
  Q_INVOKABLE void panEnded();

 signals:
  // After every rebuild, once the properties are published.
  void refreshed();
  // A control asked for work the window does itself: "importbuildfile", "exportbuildfile",
  // "sharebuild", "pastebuild" or "openvideopage".
  void windowTaskRequested(const QString& task);
  // Dialogs an action asked for, opened by whoever holds the window's dialogs.
  void pickerRequested(drovank::dialogs::PickerKind kind);
  void analysisRequested();
  void subStatEditorRequested(int slot);
  void primaryColorChanged();
  void lightPrimaryColorChanged();
  void dialogLabelChanged();
  void bannerLoadedChanged();
  void softwareRendererChanged();
  // A message bar to show over the page, until its "×" is pressed.
  void messageRequested(const QString& text, const QColor& colour);

 private:
  // Everything the properties publish, as of the last rebuild.
  struct Published {
    QColor primaryColor;
    QColor lightPrimaryColor;
    QString dialogLabel;
    bool bannerLoaded = false;
    QVariantMap texts;
  };

  Published collect() const;
  void publishPanels();
  void onSpoilerGesture(bool traced);
  // Takes the new values first and signals afterwards, so no binding sees half a rebuild.
  void publish();
  void onThemeChanged(int themeId);
  void onLocaleChanged();

  ThemeSwitcher& themes_;
  Localization& localization_;
  MyHomePageState state_;
  Translator translator_;
  int themeId_;
  int rebuilds_ = 0;
  Published published_;
  QQmlPropertyMap* texts_;
  bool softwareRenderer_ = false;
  UrlLauncher* urlLauncher_ = nullptr;
  // One model per panel, in the order of the panel list.
  std::vector<std::unique_ptr<KeyedListModel>> panels_;
  std::unique_ptr<MessageHost> messages_;
  screen::CustomGestureDetector spoilerDetector_;
};

}  // namespace drovank
