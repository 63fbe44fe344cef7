#pragma once

#include <QColor>
#include <QMetaObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <string>

#include "common/translator.h"
#include "models/keyed_list_model.h"
#include "screen/actions.h"
#include "screen/message_host.h"
#include "state/state.h"

namespace drovank {

class Page;

// The page as the gui tests, the benchmarks and the developer tools drive it, without
// screen/page.h: they name the page through this handle only, so an edit of Page's class
// recompiles none of them. Each call forwards to the Page member of the same name; the
// definitions sit at the end of page.cpp, which an edit of page.h recompiles anyway.
class PageDriver {
 public:
  explicit PageDriver(Page& page) : page_(&page) {}

  Page& page() const { return *page_; }
  // The page as a QObject: for QSignalSpy with the signal names below, or for comparing.
  QObject* object() const;
  // SIGNAL() names of the page's signals: QSignalSpy spy(driver.object(), PageDriver::refreshed).
  static const char* const refreshed;

  MyHomePageState& state() const;
  void setState(const std::function<void(MyHomePageState&)>& change) const;
  void refresh() const;
  void act(const QString& action, const QVariant& value = {}) const;
  screen::ActionEffect apply(const std::string& action, const screen::ActionValue& value) const;
  void setlanguage(const QString& localeTag) const;

  KeyedListModel* panel(const QString& id) const;
  const Translator& translator() const;
  MessageHost* messages() const;
  QColor primaryColor() const;
  QColor lightPrimaryColor() const;
  QString dialogLabel() const;
  QString localeTag() const;
  static QColor errorColour();

  // Raises a message bar as an action would (emits the page's messageRequested).
  void messageRequested(const QString& text, const QColor& colour) const;
  // Calls `take` with every message bar the page asks for, while `context` lives.
  QMetaObject::Connection onMessageRequested(
      QObject* context, std::function<void(const QString&, const QColor&)> take) const;

 private:
  Page* page_;
};

}  // namespace drovank
