/*
 * Shows queued message bars one at a time, with the front of queue_ as the bar showing. A
 * single-shot timer is restarted with each new front bar's duration and, when it fires, hides that
 * bar. currentChanged is emitted whenever the bar showing changes, either to the next bar or to
 * none.
 */
#include "screen/message_host.h"

#include <algorithm>

namespace drovank {

MessageHost::MessageHost(QObject* parent) : QObject(parent) {
  expiry_.setSingleShot(true);
  connect(&expiry_, &QTimer::timeout, this, &MessageHost::hideCurrent);
}

int MessageHost::show(const QString& text, const QColor& colour, int durationMs, bool closable) {
  // Ids start at 1 and only grow, so 0 can stand for "no bar showing".
  const int id = ++lastId_;
  // A duration is at least 1 ms, so the timer is never started with 0.
  queue_.push_back({id, text, colour, std::max(durationMs, 1), closable});
  // Only a bar that lands on an empty queue starts at once; later ones wait their turn.
  if (queue_.size() == 1) startFront();
  return id;
}

void MessageHost::hide(int id) {
  if (id == currentId()) {
    dropFront();
    return;
  }
  const auto waiting =
      std::find_if(queue_.begin(), queue_.end(), [id](const Message& m) { return m.id == id; });
  // A waiting bar is removed without a signal, since the bar showing does not change.
  if (waiting != queue_.end()) queue_.erase(waiting);
}

void MessageHost::hideCurrent() {
  if (showing()) dropFront();
}

void MessageHost::dropFront() {
  expiry_.stop();
  queue_.pop_front();
  // startFront() emits currentChanged itself, so the signal is emitted here only when the queue
  // has run empty.
  if (showing()) {
    startFront();
  } else {
    emit currentChanged();
  }
}

void MessageHost::startFront() {
  expiry_.start(queue_.front().durationMs);
  emit currentChanged();
}

}  // namespace drovank
