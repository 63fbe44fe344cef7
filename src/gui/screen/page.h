#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/translator.h"
#include "dialogs/pickers.h"
#include "screen/actions.h"
#include "screen/keyed_list_model.h"
#include "screen/message_host.h"
#include "screen/swipe_detector.h"
#include "state/state.h"

class QJSEngine;
class QQmlEngine;

namespace drovank {

class AdService;
class DialogOpener;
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
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)
  Q_PROPERTY(QString characterId READ characterId NOTIFY characterIdChanged)
  Q_PROPERTY(QString characterName READ characterName NOTIFY characterNameChanged)
  Q_PROPERTY(
      QString characterEnglishName READ characterEnglishName NOTIFY characterEnglishNameChanged)
  Q_PROPERTY(QUrl characterIcon READ characterIcon NOTIFY characterIconChanged)
  Q_PROPERTY(int themeId READ themeId NOTIFY themeIdChanged)
  Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY primaryColorChanged)
  Q_PROPERTY(QColor lightPrimaryColor READ lightPrimaryColor NOTIFY lightPrimaryColorChanged)
  Q_PROPERTY(QString localeTag READ localeTag NOTIFY localeTagChanged)
  Q_PROPERTY(QString dialogLabel READ dialogLabel NOTIFY dialogLabelChanged)
  Q_PROPERTY(bool bannerLoaded READ bannerLoaded NOTIFY bannerLoadedChanged)
  Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)
  Q_PROPERTY(QVariantMap weaponChoice READ weaponChoice NOTIFY weaponChoiceChanged)
  Q_PROPERTY(QVariantMap setAChoice READ setAChoice NOTIFY setAChoiceChanged)
  Q_PROPERTY(QVariantMap setBChoice READ setBChoice NOTIFY setBChoiceChanged)
  Q_PROPERTY(bool softwareRenderer READ softwareRenderer NOTIFY softwareRendererChanged)
  Q_PROPERTY(QStringList characterIds READ characterIds CONSTANT)
  Q_PROPERTY(QVariantList languages READ languages CONSTANT)
  // The open sub-stat editor's rows (empty while none is open); the same model for the page's
  // whole life.
  Q_PROPERTY(drovank::KeyedListModel* subStatEditor READ subStatEditor CONSTANT)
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

  // The dialogs' page refresh: a present result (the empty text too) is stored in
  // dialoglabel and rebuilds the page; an absent one (a dismissed dialog) changes nothing.
  void _setLabel(std::optional<std::string> result);

  // Requests the page's 320x50 banner where the platform has an ad unit.
  void initState(AdService& ads);

  void setDialogOpener(DialogOpener* opener);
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

  // ---- Build exchange (files and clipboard) ----
  // Applies a build record's text: a good record switches to its character's theme and
  // rebuilds once; a refused one changes nothing and shows the red error bar. True when applied.
  bool importRecord(const std::string& text);
  // The red bar of a failed exchange: "Error: " and the reason, looked up whole as one key.
  void showExchangeError(const std::string& reason);

  QString title() const { return published_.title; }
  QString characterId() const { return published_.characterId; }
  QString characterName() const { return published_.characterName; }
  QString characterEnglishName() const { return published_.characterEnglishName; }
  QUrl characterIcon() const { return published_.characterIcon; }
  int themeId() const { return published_.themeId; }
  QColor primaryColor() const { return published_.primaryColor; }
  QColor lightPrimaryColor() const { return published_.lightPrimaryColor; }
  QString localeTag() const { return published_.localeTag; }
  QString dialogLabel() const { return published_.dialogLabel; }
  bool bannerLoaded() const { return published_.bannerLoaded; }
  // The drawer's labels (its sections and the character names) by translation key; changes
  // with the locale only.
  QVariantMap texts() const { return published_.texts; }
  // The equipment cards' current choices, each {text, image, id}.
  QVariantMap weaponChoice() const { return published_.weaponChoice; }
  QVariantMap setAChoice() const { return published_.setAChoice; }
  QVariantMap setBChoice() const { return published_.setBChoice; }
  bool softwareRenderer() const { return softwareRenderer_; }
  QStringList characterIds() const;
  QVariantList languages() const;

  // Drawer: a character tile (switches the theme, which is saved) and a language tile (by
  // table tag: "en", "zh-Hans", "ja-JP").
  Q_INVOKABLE void selectcharacter(const QString& characterId);
  Q_INVOKABLE void setlanguage(const QString& localeTag);
  // QML's way to _setLabel: undefined or null is absent.
  Q_INVOKABLE void setLabel(const QVariant& result);
  // The dialog-opener pattern: opens the QML dialog and hands its result to _setLabel. Returns
  // the dialog (owned by the window, gone once closed), or null when it cannot be opened.
  Q_INVOKABLE QObject* openDialog(const QUrl& url, const QVariantMap& properties = {});
  // Names an item for assistive tools as `Accessible.name` would, for items QML cannot attach
  // it to: a drawer's own popup item, which takes no title.
  Q_INVOKABLE void nameForAssistiveTools(QObject* item, const QString& name) const;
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

  // The weapon and set pickers, opened by the equipment cards.
  Q_INVOKABLE void _showSimpleDialogw();
  Q_INVOKABLE void _showSimpleDialogasA();
  Q_INVOKABLE void _showSimpleDialogasB();
  // The sub-stat editors of the five artifact slots, opened by their sub-stat cards: the
  // dialog's controls act on the slot's fields at once, each change refreshing the page and
  // the editor's rows.
  Q_INVOKABLE void _showSimpleDialog();
  Q_INVOKABLE void _showSimpleDialog2();
  Q_INVOKABLE void _showSimpleDialog3();
  Q_INVOKABLE void _showSimpleDialog4();
  Q_INVOKABLE void _showSimpleDialog5();
  KeyedListModel* subStatEditor() const { return subStatEditor_.get(); }
  // The slot whose editor is open; 0 when none is.
  int subStatEditorSlot() const { return subStatEditorSlot_; }

  // The floating button's panel analysis of the current character, built from the state as
  // the last rebuild left it; pressing its option refreshes the page, dismissing it does not.
  Q_INVOKABLE void _showSimpleDialogC();
  // A picker's ("weapon", "setA", "setB") options, each {text, image, id}.
  Q_INVOKABLE QVariantList pickerOptions(const QString& picker) const;
  // A picker's current choice as one option, from the state as it is now.
  Q_INVOKABLE QVariantMap pickerChoice(const QString& picker) const;
  // An option's tap: applies the choice while the dialog is still open, without a rebuild
  // (the page rebuilds once the dialog has closed with its result).
  Q_INVOKABLE void pick(const QString& picker, const QString& id);

 signals:
  // After every rebuild, once the properties are published.
  void refreshed();
  // A control asked for work the window does itself: "importbuildfile", "exportbuildfile",
  // "sharebuild", "pastebuild" or "openvideopage".
  void windowTaskRequested(const QString& task);
  void titleChanged();
  void characterIdChanged();
  void characterNameChanged();
  void characterEnglishNameChanged();
  void characterIconChanged();
  void themeIdChanged();
  void primaryColorChanged();
  void lightPrimaryColorChanged();
  void localeTagChanged();
  void dialogLabelChanged();
  void bannerLoadedChanged();
  void textsChanged();
  void weaponChoiceChanged();
  void setAChoiceChanged();
  void setBChoiceChanged();
  void softwareRendererChanged();
  // A message bar to show over the page, until its "×" is pressed.
  void messageRequested(const QString& text, const QColor& colour);

 private:
  // Everything the properties publish, as of the last rebuild.
  struct Published {
    QString title;
    QString characterId;
    QString characterName;
    QString characterEnglishName;
    QUrl characterIcon;
    int themeId = 0;
    QColor primaryColor;
    QColor lightPrimaryColor;
    QString localeTag;
    QString dialogLabel;
    bool bannerLoaded = false;
    QVariantMap texts;
    QVariantMap weaponChoice;
    QVariantMap setAChoice;
    QVariantMap setBChoice;
  };

  Published collect() const;
  void publishPanels();
  void onSpoilerGesture(bool traced);
  void openPicker(dialogs::PickerKind kind);
  void openSubStatEditor(int slot);
  void publishSubStatEditor();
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
  bool softwareRenderer_ = false;
  QPointer<DialogOpener> dialogOpener_;
  UrlLauncher* urlLauncher_ = nullptr;
  // One model per panel, in the order of the panel list.
  std::vector<std::unique_ptr<KeyedListModel>> panels_;
  std::unique_ptr<KeyedListModel> subStatEditor_;
  std::unique_ptr<MessageHost> messages_;
  int subStatEditorSlot_ = 0;
  screen::CustomGestureDetector spoilerDetector_;
};

}  // namespace drovank
