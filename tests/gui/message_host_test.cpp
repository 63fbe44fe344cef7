// The page's message bars: one at a time in the order raised, the "×" hides whichever is
// showing, a caller hides only its own, and a bar with a duration goes by itself.

#include "screen/message_host.h"

#include <QSignalSpy>
#include <QtTest>

#include "gui_test_support.h"

using drovank::MessageHost;

class MessageHostTest : public QObject {
  Q_OBJECT

 private slots:
  void barsComeOneAtATimeInTheOrderRaised() {
    MessageHost host;
    QSignalSpy changes(&host, &MessageHost::currentChanged);
    host.show("first", Qt::red);
    host.show("second", Qt::blue);
    host.show("third", Qt::green);
    QCOMPARE(host.text(), QString("first"));
    QCOMPARE(host.waiting(), 2);
    QCOMPARE(changes.count(), 1);  // the later ones only queue

    host.hideCurrent();
    QCOMPARE(host.text(), QString("second"));
    QCOMPARE(host.color(), QColor(Qt::blue));
    host.hideCurrent();
    host.hideCurrent();
    QVERIFY(!host.showing());
    host.hideCurrent();  // nothing showing: nothing to do
    QVERIFY(!host.showing());
  }

  void aCallerHidesOnlyItsOwnBar() {
    MessageHost host;
    const int other = host.show("someone else's", Qt::red);
    const int loading = host.show("Loading.....", Qt::blue);
    const int later = host.show("later", Qt::gray);

    host.hide(loading);  // still waiting: it never shows, and the bar showing stays
    QCOMPARE(host.currentId(), other);
    QCOMPARE(host.waiting(), 1);
    host.hide(loading);  // gone already
    QCOMPARE(host.currentId(), other);

    host.hideCurrent();
    QCOMPARE(host.currentId(), later);
    host.hide(other);  // hidden by the "×" before: no effect on the bar showing now
    QCOMPARE(host.currentId(), later);
    host.hide(later);
    QVERIFY(!host.showing());
  }

  void aBarGoesWhenItsTimeRunsOutCountedFromWhenItShows() {
    MessageHost host;
    QElapsedTimer clock;
    clock.start();
    host.show("copied", MessageHost::noticeColour(), 300, false);
    host.show("next", Qt::red, 600);
    QVERIFY(!host.closable());
    QTRY_COMPARE(host.text(), QString("next"));
    QVERIFY(host.closable());
    // Counted from its raising it would be gone by now; it showed at 300 and stays until 900.
    QTest::qWait(static_cast<int>(std::max<qint64>(0, 700 - clock.elapsed())));
    QCOMPARE(host.text(), QString("next"));
    QTRY_VERIFY(!host.showing());
  }
};

QTEST_MAIN(MessageHostTest)
#include "message_host_test.moc"
