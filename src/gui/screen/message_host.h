#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>

namespace drovank {

// The page's message bars. Bars are shown one at a time, in the order they were raised; the
// next one comes up when the one showing is hidden: by its "×" (which hides whatever bar is
// showing), by its time running out, or by the caller that raised it, through the id it was
// given. A caller can hide only its own bar, so an answer that arrives late never takes away
// somebody else's message. The window draws the bar that is showing.
class MessageHost : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The page owns its message host")
  Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)
  Q_PROPERTY(QString text READ text NOTIFY currentChanged)
  Q_PROPERTY(QColor color READ color NOTIFY currentChanged)
  Q_PROPERTY(bool closable READ closable NOTIFY currentChanged)

 public:
  // A bar that stays until it is hidden (a day, in practice).
  static constexpr int kOneDayMs = 24 * 60 * 60 * 1000;
  // A plain notice: the toolkit's usual few seconds.
  static constexpr int kNoticeMs = 4000;
  static QColor noticeColour() { return QColor(0x32, 0x32, 0x32); }

  explicit MessageHost(QObject* parent = nullptr);

  // Queues a bar and returns its id (never 0). closable: it carries the white "×".
  int show(const QString& text, const QColor& colour, int durationMs = kOneDayMs,
           bool closable = true);
  // Hides the caller's own bar: takes it down when it is showing, drops it when it is still
  // waiting, and does nothing when it is gone already.
  void hide(int id);
  // The "×": hides the bar that is showing, whoever raised it.
  Q_INVOKABLE void hideCurrent();

  bool showing() const { return !queue_.empty(); }
  QString text() const { return showing() ? queue_.front().text : QString(); }
  QColor color() const { return showing() ? queue_.front().colour : QColor(); }
  bool closable() const { return showing() && queue_.front().closable; }
  // The id of the bar showing, 0 when none is.
  int currentId() const { return showing() ? queue_.front().id : 0; }
  // Bars raised and not yet shown.
  int waiting() const { return showing() ? static_cast<int>(queue_.size()) - 1 : 0; }

 signals:
  void currentChanged();

 private:
  struct Message {
    int id;
    QString text;
    QColor colour;
    int durationMs;
    bool closable;
  };

  void dropFront();
  void startFront();

  std::deque<Message> queue_;  // the front one is showing
  QTimer expiry_;
  int lastId_ = 0;
};

}  // namespace drovank
