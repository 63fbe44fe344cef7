#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <optional>
#include <string>

#include "common/translator.h"
#include "state/state.h"

namespace drovank {

class AdService;
class DialogOpener;
class Localization;
class ThemeSwitcher;

// The one object QML sees. It owns the calculator's state, follows the theme switcher (the
// theme id is the selected character) and the localisation (it owns the current translation
// table), and publishes every change as one refresh: all properties notify through
// refreshed(), so the whole screen is described anew from the state, as after a rebuild.
class Page : public QObject {
  Q_OBJECT
  Q_PROPERTY(int revision READ revision NOTIFY refreshed)
  Q_PROPERTY(QString title READ title NOTIFY refreshed)
  Q_PROPERTY(QString characterId READ characterId NOTIFY refreshed)
  Q_PROPERTY(QString characterName READ characterName NOTIFY refreshed)
  Q_PROPERTY(QString characterEnglishName READ characterEnglishName NOTIFY refreshed)
  Q_PROPERTY(QUrl characterIcon READ characterIcon NOTIFY refreshed)
  Q_PROPERTY(int themeId READ themeId NOTIFY refreshed)
  Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY refreshed)
  Q_PROPERTY(QColor lightPrimaryColor READ lightPrimaryColor NOTIFY refreshed)
  Q_PROPERTY(QString localeTag READ localeTag NOTIFY refreshed)
  Q_PROPERTY(QString dialogLabel READ dialogLabel NOTIFY refreshed)
  Q_PROPERTY(bool bannerLoaded READ bannerLoaded NOTIFY refreshed)
  Q_PROPERTY(QStringList characterIds READ characterIds CONSTANT)
  Q_PROPERTY(QVariantList languages READ languages CONSTANT)

 public:
  Page(ThemeSwitcher& themes, Localization& localization, QObject* parent = nullptr);
  ~Page() override;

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

  QString translate(const std::string& key) const;

  int revision() const { return revision_; }
  QString title() const;
  QString characterId() const;
  QString characterName() const;
  QString characterEnglishName() const;
  QUrl characterIcon() const;
  int themeId() const { return themeId_; }
  QColor primaryColor() const;
  QColor lightPrimaryColor() const;
  QString localeTag() const;
  QString dialogLabel() const;
  bool bannerLoaded() const { return state_.bannerloaded; }
  QStringList characterIds() const;
  QVariantList languages() const;

  // The translation of key. QML passes page.revision as the second argument so that the
  // binding is evaluated again after every refresh (a locale change above all).
  Q_INVOKABLE QString tr(const QString& key, int revision = 0) const;
  // Drawer: a character tile (switches the theme, which is saved) and a language tile (by
  // table tag: "en", "zh-Hans", "ja-JP").
  Q_INVOKABLE void selectcharacter(const QString& characterId);
  Q_INVOKABLE void setlanguage(const QString& localeTag);
  // QML's way to _setLabel: undefined or null is absent.
  Q_INVOKABLE void setLabel(const QVariant& result);
  // The dialog-opener pattern: opens the QML dialog and hands its result to _setLabel.
  Q_INVOKABLE void openDialog(const QUrl& url, const QVariantMap& properties = {});
  // Entry point of the screen's controls: an action id and its value.
  Q_INVOKABLE void act(const QString& action, const QVariant& value);

  // The weapon and set pickers, opened by the equipment cards.
  Q_INVOKABLE void _showSimpleDialogw();
  Q_INVOKABLE void _showSimpleDialogasA();
  Q_INVOKABLE void _showSimpleDialogasB();
  // A picker's ("weapon", "setA", "setB") options, each {text, image, id}.
  Q_INVOKABLE QVariantList pickerOptions(const QString& picker) const;
  // A picker's current choice as one option; revision as for tr().
  Q_INVOKABLE QVariantMap pickerChoice(const QString& picker, int revision = 0) const;
  // An option's tap: applies the choice while the dialog is still open, without a rebuild
  // (the page rebuilds once the dialog has closed with its result).
  Q_INVOKABLE void pick(const QString& picker, const QString& id);

 signals:
  void refreshed();

 private:
  void onThemeChanged(int themeId);
  void onLocaleChanged();

  ThemeSwitcher& themes_;
  Localization& localization_;
  MyHomePageState state_;
  Translator translator_;
  int themeId_;
  int revision_ = 0;
  QPointer<DialogOpener> dialogOpener_;
};

}  // namespace drovank
