// The keyed list model's signals: a rebuild that changes nothing is silent, a changed field
// names only its role, ids that come and go are inserted and removed alone, a change inside a
// row's entries signals only in the child model, and nothing ever resets.

#include "models/keyed_list_model.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "gui_test_support.h"
#include "items/model_rows.h"
#include "models/row_filter_model.h"
#include "view/slider_track.h"
#include "view/value_line.h"

using namespace drovank;
using screen::Field;
using screen::Row;
namespace kinds = screen::kinds;
using Roles = QList<int>;
using Mutation = std::function<void(Row&)>;

Q_DECLARE_METATYPE(Mutation)
Q_DECLARE_METATYPE(Row)

namespace {

constexpr int roleOf(Field field) {
  return KeyedListModel::roleOf(field);
}

// A legend entry: a colour square, a title and a value.
Row row(const std::string& id, const std::string& value = "1.0") {
  return {id, kinds::Legend{.color = 0x81d4fa, .title = "ATK", .value = value}};
}

Row bar(const std::string& id, double width) {
  return {id, kinds::Bar{.color = 0x81d4fa, .width = width}};
}

// A damage row with its value line, as the core makes it.
Row damage(const std::string& id) {
  kinds::Damage d{.title = "Skill DMG:",
                  .nonCrit = "1.0",
                  .expectation = "1.5",
                  .crit = "<2.0>",
                  .nonCritColor = 0x81d4fa,
                  .expectationColor = 0x29b6f6,
                  .critColor = 0x0288d1,
                  .nonCritBar = 10,
                  .captions = {"Non-Crit", "Expectation", "Crit & more"}};
  d.valuePieces = screen::valueLine(d);
  return {id, std::move(d)};
}

// A slider with its track placed, as the core makes it.
Row slider(const std::string& id) {
  return {id, screen::withTrack(kinds::Slider{.label = "Lv: 80",
                                              .bubble = "80",
                                              .action = "sliderchanged/level",
                                              .number = 80,
                                              .min = 1,
                                              .max = 90,
                                              .steps = 9})};
}

std::vector<Row> rowsOf(const QStringList& ids) {
  std::vector<Row> rows;
  for (const QString& id : ids) rows.push_back(row(id.toStdString()));
  return rows;
}

// A breakdown block: a header with legend entries and bars, as the stat panels build it.
Row block(const std::string& id, double firstBar) {
  return {id, kinds::Block{.header = "ATK:",
                           .entries = {row(id + ".0", "100.0"), row(id + ".1", "50.0")},
                           .bars = {bar(id + ".bar0", firstBar), bar(id + ".bar1", 7)}}};
}

kinds::Block& blockOf(Row& r) {
  return r.as<kinds::Block>();
}

QStringList idsOf(const QAbstractItemModel& model) {
  QStringList ids;
  for (int i = 0; i < model.rowCount(); ++i) {
    ids << model.data(model.index(i, 0), KeyedListModel::RowIdRole).toString();
  }
  return ids;
}

// Whether each row is shown (false for a parked one), in the model's order.
QList<bool> presentOf(const QAbstractItemModel& model) {
  QList<bool> present;
  for (int i = 0; i < model.rowCount(); ++i) {
    present << model.data(model.index(i, 0), KeyedListModel::PresentRole).toBool();
  }
  return present;
}

// Every signal a model can send about its rows, with the model checked for consistency.
struct SignalLog {
  explicit SignalLog(QAbstractItemModel* model)
      : tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest),
        changed(model, &QAbstractItemModel::dataChanged),
        inserted(model, &QAbstractItemModel::rowsInserted),
        removed(model, &QAbstractItemModel::rowsRemoved),
        moved(model, &QAbstractItemModel::rowsMoved),
        reset(model, &QAbstractItemModel::modelAboutToBeReset),
        layout(model, &QAbstractItemModel::layoutAboutToBeChanged) {}

  int total() const {
    return changed.count() + inserted.count() + removed.count() + moved.count() + reset.count() +
           layout.count();
  }

  QAbstractItemModelTester tester;
  QSignalSpy changed;
  QSignalSpy inserted;
  QSignalSpy removed;
  QSignalSpy moved;
  QSignalSpy reset;
  QSignalSpy layout;
};

}  // namespace

class KeyedListModelTest : public QObject {
  Q_OBJECT

 private slots:
  void sameRowsAgainEmitNothing() {
    KeyedListModel model;
    const Row levels{"a", kinds::Dropdown{.options = {{"Lv 1", 1}, {"Lv 90", 90}}}};
    std::vector<Row> rows = {levels, block("b", 20), bar("c", std::nan("")), damage("d"),
                             slider("e")};
    model.setRows(rows);
    KeyedListModel* entries = model.childModel(1, Field::entries);
    KeyedListModel* bars = model.childModel(1, Field::bars);

    SignalLog log(&model);
    SignalLog entryLog(entries);
    SignalLog barLog(bars);
    QSignalSpy counted(&model, &KeyedListModel::countChanged);
    model.setRows(rows);
    // Lists made anew with the same items show the same.
    rows[0] = Row{"a", kinds::Dropdown{.options = {{"Lv 1", 1}, {"Lv 90", 90}}}};
    rows[3].as<kinds::Damage>().captions = {"Non-Crit", "Expectation", "Crit & more"};
    model.setRows(rows);
    QCOMPARE(log.total(), 0);
    QCOMPARE(entryLog.total(), 0);
    QCOMPARE(barLog.total(), 0);
    QCOMPARE(counted.count(), 0);
  }

  void changedFieldNamesOnlyItsRole_data() {
    QTest::addColumn<Row>("before");
    QTest::addColumn<Mutation>("change");
    QTest::addColumn<Roles>("roles");
    QTest::addColumn<QVariant>("shown");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto legendOf = [](Row& r) -> kinds::Legend& { return r.as<kinds::Legend>(); };
    const auto barOf = [](Row& r) -> kinds::Bar& { return r.as<kinds::Bar>(); };
    const auto damageOf = [](Row& r) -> kinds::Damage& { return r.as<kinds::Damage>(); };
    const auto sliderOf = [](Row& r) -> kinds::Slider& { return r.as<kinds::Slider>(); };

    QTest::newRow("value") << row("b") << Mutation([=](Row& r) { legendOf(r).value = "2.0"; })
                           << Roles{roleOf(Field::value)} << QVariant("2.0");
    QTest::newRow("colour") << row("b") << Mutation([=](Row& r) { legendOf(r).color = 0x9e9e9e; })
                            << Roles{roleOf(Field::color)} << QVariant(QColor(0x9e9e9e));
    QTest::newRow("width") << bar("b", 10) << Mutation([=](Row& r) { barOf(r).width = 32.985; })
                           << Roles{roleOf(Field::width)} << QVariant(32.985);
    QTest::newRow("width to NaN") << bar("b", 10) << Mutation([=](Row& r) { barOf(r).width = nan; })
                                  << Roles{roleOf(Field::width)} << QVariant(nan);
    QTest::newRow("crit bar") << damage("b") << Mutation([=](Row& r) { damageOf(r).critBar = -4; })
                              << Roles{roleOf(Field::critBar)} << QVariant(-4.0);
    QTest::newRow("number") << Row{"b", kinds::Dropdown{.number = 80}}
                            << Mutation([](Row& r) { r.as<kinds::Dropdown>().number = 90; })
                            << Roles{roleOf(Field::number)} << QVariant(90.0);
    // A slider's new number moves its track and its key and page stops, in the same signal.
    QTest::newRow("slider") << slider("b") << Mutation([=](Row& r) {
      sliderOf(r).number = 90;
      sliderOf(r).bubble = "90";
      sliderOf(r) = screen::withTrack(sliderOf(r));
    }) << Roles{roleOf(Field::bubble),  roleOf(Field::number),   roleOf(Field::position),
                roleOf(Field::stepUp),  roleOf(Field::stepDown), roleOf(Field::pageUp),
                roleOf(Field::pageDown)}
                            << QVariant("90");
    QTest::newRow("slider at its end") << slider("b") << Mutation([=](Row& r) {
      sliderOf(r).number = 90;
      sliderOf(r) = screen::withTrack(sliderOf(r));
    }) << Roles{roleOf(Field::number),   roleOf(Field::position), roleOf(Field::stepUp),
                roleOf(Field::stepDown), roleOf(Field::pageUp),   roleOf(Field::pageDown)}
                                       << QVariant(90.0);
    QTest::newRow("selected") << Row{"b", kinds::Chip{.label = "C1"}}
                              << Mutation([](Row& r) { r.as<kinds::Chip>().selected = true; })
                              << Roles{roleOf(Field::selected)} << QVariant(true);
    // Another kind names every field of either kind, and the title's pieces.
    QTest::newRow("kind") << row("b") << Mutation([](Row& r) { r = bar("b", 10); })
                          << Roles{KeyedListModel::KindRole, roleOf(Field::color),
                                   roleOf(Field::title),     roleOf(Field::value),
                                   roleOf(Field::width),     KeyedListModel::TitlePiecesRole}
                          << QVariant("bar");
    // A damage row's new value also renews its value line, in the same signal.
    QTest::newRow("damage value and its colour")
        << damage("b") << Mutation([=](Row& r) {
             damageOf(r).expectation = "7.5";
             damageOf(r).expectationColor = 0x0288d1;
             damageOf(r).valuePieces = screen::valueLine(damageOf(r));
           })
        << Roles{roleOf(Field::expectation), roleOf(Field::expectationColor),
                 roleOf(Field::valuePieces)}
        << QVariant("7.5");
  }

  // A damage or stat line's value line comes as pieces of runs, each run's text plain and a
  // value in its colour; it is renewed when what it shows changes, and only then.
  void valuePiecesHoldRunsOfTextInTheirColours() {
    Row hit = damage("skill.hit");
    kinds::Line resistance{.key = "Cryo RES:", .value = "10%", .valueColor = 0xf44336};
    resistance.valuePieces = screen::valueLine(resistance);
    const Row line{"enemy.res", resistance};
    KeyedListModel model;
    model.setRows({hit, line, row("legend")});

    // Each piece as "text|text@colour|...".
    const auto pieces = [&model](int index) {
      QStringList shown;
      for (const QVariant& piece :
           model.data(model.index(index), roleOf(Field::valuePieces)).toList()) {
        QStringList runs;
        for (const QVariant& run : piece.toList()) {
          const QVariantMap map = run.toMap();
          runs << map["text"].toString() +
                      (map.contains("color") ? "@" + map["color"].value<QColor>().name() : "");
        }
        shown << runs.join(u'|');
      }
      return shown;
    };
    QCOMPARE(pieces(0), (QStringList{"Non-Crit|: |1.0@#81d4fa", "Expectation|: |1.5@#29b6f6",
                                     "Crit & more|: |<2.0>@#0288d1"}));
    QCOMPARE(pieces(1), (QStringList{"Cryo RES:|10%@#f44336|"}));
    QCOMPARE(pieces(2), QStringList());

    // A change of a caption renews the line; a change of the bar alone does not.
    SignalLog log(&model);
    auto& d = hit.as<kinds::Damage>();
    d.captions = {"Non-Crit", "Expectation", "Krit"};
    d.nonCritBar = 3;
    d.valuePieces = screen::valueLine(d);
    model.setRows({hit, line, row("legend")});
    QCOMPARE(log.changed.count(), 1);
    QCOMPARE(
        log.changed.first().at(2).value<Roles>(),
        (Roles{roleOf(Field::nonCritBar), roleOf(Field::captions), roleOf(Field::valuePieces)}));
    QCOMPARE(pieces(0).last(), QString("Krit|: |<2.0>@#0288d1"));
    hit.as<kinds::Damage>().nonCritBar = 4;
    model.setRows({hit, line, row("legend")});
    QCOMPARE(log.changed.last().at(2).value<Roles>(), Roles{roleOf(Field::nonCritBar)});
  }
  void changedFieldNamesOnlyItsRole() {
    QFETCH(Row, before);
    QFETCH(Mutation, change);
    QFETCH(Roles, roles);
    QFETCH(QVariant, shown);
    KeyedListModel model;
    std::vector<Row> rows = {row("a"), before, row("c")};
    model.setRows(rows);

    SignalLog log(&model);
    change(rows[1]);
    model.setRows(rows);
    QCOMPARE(log.total(), 1);
    QCOMPARE(log.changed.count(), 1);
    const QList<QVariant> signal = log.changed.first();
    QCOMPARE(signal.at(0).toModelIndex().row(), 1);
    QCOMPARE(signal.at(1).toModelIndex().row(), 1);
    QCOMPARE(signal.at(2).value<Roles>(), roles);

    const QVariant data = model.data(model.index(1), roles.first());
    if (shown.typeId() == QMetaType::Double && std::isnan(shown.toDouble())) {
      QVERIFY(std::isnan(data.toDouble()));
    } else {
      QCOMPARE(data, shown);
    }
    // The same rows once more: nothing.
    model.setRows(rows);
    QCOMPARE(log.total(), 1);
  }

  void idsThatComeAndGoAreInsertedRemovedOrMovedAlone_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("inserts");
    QTest::addColumn<int>("removes");
    QTest::addColumn<int>("moves");

    QTest::newRow("one added in the middle")
        << QStringList{"a", "b", "c"} << QStringList{"a", "x", "b", "c"} << 1 << 0 << 0;
    QTest::newRow("one added at the end")
        << QStringList{"a", "b"} << QStringList{"a", "b", "x"} << 1 << 0 << 0;
    QTest::newRow("one removed") << QStringList{"a", "b", "c"} << QStringList{"a", "c"} << 0 << 1
                                 << 0;
    QTest::newRow("a run added and a run removed")
        << QStringList{"a", "b", "c", "d"} << QStringList{"a", "x", "y", "d"} << 1 << 1 << 0;
    QTest::newRow("two apart removed")
        << QStringList{"a", "b", "c", "d", "e"} << QStringList{"a", "c", "e"} << 0 << 2 << 0;
    QTest::newRow("one moved up") << QStringList{"a", "b", "c"} << QStringList{"c", "a", "b"} << 0
                                  << 0 << 1;
    QTest::newRow("everything new")
        << QStringList{"a", "b"} << QStringList{"x", "y"} << 1 << 1 << 0;
    QTest::newRow("from empty") << QStringList{} << QStringList{"a", "b"} << 1 << 0 << 0;
    QTest::newRow("to empty") << QStringList{"a", "b"} << QStringList{} << 0 << 1 << 0;
    QTest::newRow("a repeated id stays a row of its own")
        << QStringList{"a", "b"} << QStringList{"a", "b", "a"} << 1 << 0 << 0;
    QTest::newRow("a repeat dropped")
        << QStringList{"a", "a", "b"} << QStringList{"a", "b"} << 0 << 1 << 0;
  }
  void idsThatComeAndGoAreInsertedRemovedOrMovedAlone() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(int, inserts);
    QFETCH(int, removes);
    QFETCH(int, moves);
    KeyedListModel model;
    model.setRows(rowsOf(before));

    SignalLog log(&model);
    QSignalSpy counted(&model, &KeyedListModel::countChanged);
    model.setRows(rowsOf(after));
    QCOMPARE(idsOf(model), after);
    QCOMPARE(log.inserted.count(), inserts);
    QCOMPARE(log.removed.count(), removes);
    QCOMPARE(log.moved.count(), moves);
    QCOMPARE(log.changed.count(), 0);
    QCOMPARE(log.reset.count(), 0);
    QCOMPARE(log.layout.count(), 0);
    QCOMPARE(counted.count(), before.size() == after.size() ? 0 : 1);
  }

  void movedRowKeepsItsChildAndTakesItsChange() {
    KeyedListModel model;
    model.setRows({row("a"), block("b", 20)});
    KeyedListModel* bars = model.childModel(1, Field::bars);

    SignalLog log(&model);
    std::vector<Row> rows = {block("b", 30), row("a")};
    model.setRows(rows);
    QCOMPARE(idsOf(model), (QStringList{"b", "a"}));
    QCOMPARE(log.moved.count(), 1);
    QCOMPARE(log.inserted.count() + log.removed.count() + log.changed.count(), 0);
    QCOMPARE(model.childModel(0, Field::bars), bars);
    QCOMPARE(bars->data(bars->index(0), roleOf(Field::width)).toDouble(), 30.0);
  }

  void childChangeSignalsOnlyInTheChild() {
    KeyedListModel model;
    std::vector<Row> rows = {row("title"), block("basic.atk", 20)};
    model.setRows(rows);
    auto* entries = model.data(model.index(1), roleOf(Field::entries)).value<QObject*>();
    auto* bars = model.data(model.index(1), roleOf(Field::bars)).value<QObject*>();
    QCOMPARE(entries, model.childModel(1, Field::entries));
    QCOMPARE(bars, model.childModel(1, Field::bars));
    QVERIFY(entries != bars);
    // A list the row's kind does not have has no model.
    QCOMPARE(model.childModel(1, Field::body), nullptr);
    QCOMPARE(model.data(model.index(0), roleOf(Field::entries)).value<QObject*>(), nullptr);

    SignalLog log(&model);
    SignalLog entryLog(model.childModel(1, Field::entries));
    SignalLog barLog(model.childModel(1, Field::bars));
    blockOf(rows[1]).entries[1].as<kinds::Legend>().value = "60.0";
    blockOf(rows[1]).bars[0].as<kinds::Bar>().width = 25;
    model.setRows(rows);
    QCOMPARE(log.total(), 0);
    QCOMPARE(entryLog.total(), 1);
    QCOMPARE(entryLog.changed.first().at(0).toModelIndex().row(), 1);
    QCOMPARE(entryLog.changed.first().at(2).value<Roles>(), Roles{roleOf(Field::value)});
    QCOMPARE(barLog.total(), 1);
    QCOMPARE(barLog.changed.first().at(2).value<Roles>(), Roles{roleOf(Field::width)});

    // A legend entry added to the block: inserted in the child only.
    blockOf(rows[1]).entries.push_back(row("basic.atk.2", "5.0"));
    blockOf(rows[1]).header = "ATK: 175";
    model.setRows(rows);
    QCOMPARE(entryLog.inserted.count(), 1);
    QCOMPARE(log.total(), 1);
    QCOMPARE(log.changed.first().at(2).value<Roles>(), Roles{roleOf(Field::header)});
    // The child models stay the same objects while their row's id stays.
    QCOMPARE(model.data(model.index(1), roleOf(Field::entries)).value<QObject*>(), entries);
    QCOMPARE(model.data(model.index(1), roleOf(Field::bars)).value<QObject*>(), bars);
  }

  // A dropdown's options are a model the row keeps while their values stay: new texts (a
  // change of language) change in it alone, and the row signals nothing; other values give the
  // row a new model, named in its options role.
  void optionsKeepTheirModelWhileTheirValuesStay() {
    const auto dropdown = [](std::vector<screen::Option> options) {
      return Row{"enemy", kinds::Dropdown{.label = "Enemy", .number = 2, .options = options}};
    };
    KeyedListModel model;
    model.setRows({dropdown({{"Slime", 1}, {"Golem", 2}, {"Wisp", 3}})});
    const auto optionsOf = [&] {
      return qobject_cast<OptionListModel*>(
          model.data(model.index(0), roleOf(Field::options)).value<QObject*>());
    };
    QPointer<OptionListModel> options = optionsOf();
    QVERIFY(options);
    QCOMPARE(model.optionModel(0), options.data());

    SignalLog log(&model);
    SignalLog optionLog(options);
    model.setRows({dropdown({{"Slime", 1}, {"Gólem", 2}, {"Irrlicht", 3}})});
    QCOMPARE(log.total(), 0);
    QCOMPARE(optionsOf(), options.data());
    QCOMPARE(optionLog.total(), 1);
    QCOMPARE(optionLog.changed.first().at(0).toModelIndex().row(), 1);
    QCOMPARE(optionLog.changed.first().at(1).toModelIndex().row(), 2);
    QCOMPARE(options->index(2, 0).data(OptionListModel::TextRole), QVariant("Irrlicht"));

    // Another option, or the same ones in another order: a new model.
    for (const std::vector<screen::Option>& others :
         {std::vector<screen::Option>{{"Slime", 1}, {"Gólem", 2}},
          std::vector<screen::Option>{{"Gólem", 2}, {"Slime", 1}}}) {
      log.changed.clear();
      model.setRows({dropdown(others)});
      QCOMPARE(log.changed.count(), 1);
      QCOMPARE(log.changed.first().at(2).value<Roles>(), Roles{roleOf(Field::options)});
      QTRY_VERIFY(options.isNull());
      options = optionsOf();
      QCOMPARE(options->values(),
               QVariantList({qlonglong(others[0].value), qlonglong(others[1].value)}));
    }
  }

  void childMadeLateStartsFromTheLatestRows() {
    KeyedListModel model;
    std::vector<Row> rows = {block("b", 20)};
    model.setRows(rows);
    blockOf(rows[0]).bars[0].as<kinds::Bar>().width = 40;
    model.setRows(rows);
    KeyedListModel* bars = model.childModel(0, Field::bars);
    QCOMPARE(bars->rowCount(), 2);
    QCOMPARE(bars->data(bars->index(0), roleOf(Field::width)).toDouble(), 40.0);
  }

  void removedRowDisposesOfItsChildren() {
    KeyedListModel model;
    model.setRows({block("b", 20), row("c")});
    QPointer<KeyedListModel> entries = model.childModel(0, Field::entries);
    model.setRows({row("c")});
    QTRY_VERIFY(entries.isNull());
    // The id coming back is a new row with a new child.
    model.setRows({block("b", 20), row("c")});
    QVERIFY(model.childModel(0, Field::entries));
    QCOMPARE(model.childModel(0, Field::entries)->rowCount(), 2);
  }

  // A breakdown's legend entries and bars recycle: a vanished id's row is parked, hidden, and
  // the next new id takes it over (its own id first, else one of the same kind); ids that stay
  // keep their rows. Nothing is removed, reset or made anew while a parked row is there.
  void blockEntriesParkVanishedRowsForNewOnes() {
    KeyedListModel model;
    Row b = block("b", 20);
    std::vector<Row>& bEntries = blockOf(b).entries;
    bEntries = {row("b.1"), row("b.2"), row("b.3")};
    model.setRows({b});
    KeyedListModel* entries = model.childModel(0, Field::entries);
    SignalLog log(entries);
    QSignalSpy counted(entries, &KeyedListModel::countChanged);

    bEntries = {row("b.1"), row("b.3")};  // b.2 goes
    model.setRows({b});
    QCOMPARE(idsOf(*entries), QStringList({"b.1", "b.3", "b.2"}));
    QCOMPARE(presentOf(*entries), QList<bool>({true, true, false}));
    QCOMPARE(entries->count(), 2);
    QCOMPARE(counted.count(), 1);
    QCOMPARE(log.removed.count(), 0);
    QCOMPARE(log.moved.count(), 1);

    bEntries = {row("b.1"), row("b.4", "7.0"), row("b.3")};  // a new id takes the parked row
    model.setRows({b});
    QCOMPARE(idsOf(*entries), QStringList({"b.1", "b.4", "b.3"}));
    QCOMPARE(presentOf(*entries), QList<bool>({true, true, true}));
    QCOMPARE(entries->data(entries->index(1), roleOf(Field::value)), QVariant("7.0"));
    const QList<QVariant> revived = log.changed.last();
    QCOMPARE(revived.at(0).toModelIndex().row(), 1);
    QCOMPARE(revived.at(2).value<Roles>(),
             (Roles{KeyedListModel::RowIdRole, roleOf(Field::value), KeyedListModel::PresentRole}));

    bEntries = {row("b.3")};  // two go at once, then the second comes back to its own row
    model.setRows({b});
    QCOMPARE(presentOf(*entries), QList<bool>({true, false, false}));
    bEntries = {row("b.3"), row("b.1")};
    model.setRows({b});
    QCOMPARE(idsOf(*entries).mid(0, 2), QStringList({"b.3", "b.1"}));
    QCOMPARE(presentOf(*entries), QList<bool>({true, true, false}));

    bEntries = {row("b.3"), row("b.1"), row("b.5"), row("b.6")};  // one parked, one made
    model.setRows({b});
    QCOMPARE(idsOf(*entries), QStringList({"b.3", "b.1", "b.5", "b.6"}));
    QCOMPARE(presentOf(*entries), QList<bool>({true, true, true, true}));
    QCOMPARE(log.inserted.count(), 1);
    QCOMPARE(log.removed.count(), 0);
    QCOMPARE(log.reset.count(), 0);
    QCOMPARE(entries->count(), 4);

    // Dropping the parked rows from the panel's list reaches its child lists.
    bEntries = {row("b.3")};
    model.setRows({b});
    QCOMPARE(entries->rowCount(), 4);
    model.dropParkedRows();
    QCOMPARE(entries->rowCount(), 1);
    QCOMPARE(idsOf(*entries), QStringList({"b.3"}));
  }

  // A row that goes and is taken over by a new id in the same update never leaves the view: no
  // "present" change reaches it, only the fields that differ. Only rows still parked when the
  // update ends are hidden, in one signal per run, and "present" reads as the view was told.
  void rowTakenOverInOneUpdateIsNeverHidden() {
    KeyedListModel model;
    Row b = block("b", 20);
    std::vector<Row>& bEntries = blockOf(b).entries;
    bEntries = {row("b.1"), row("b.2"), row("b.3")};
    model.setRows({b});
    KeyedListModel* entries = model.childModel(0, Field::entries);
    SignalLog log(entries);
    const auto presentChanges = [&log] {
      int n = 0;
      for (const QList<QVariant>& change : std::as_const(log.changed)) {
        n += change.at(2).value<Roles>().contains(KeyedListModel::PresentRole);
      }
      return n;
    };

    bEntries = {row("b.1"), row("b.4", "7.0")};  // b.2 and b.3 go, b.4 takes one of them
    model.setRows({b});
    QCOMPARE(idsOf(*entries).mid(0, 2), QStringList({"b.1", "b.4"}));
    QCOMPARE(entries->rowCount(), 3);
    QCOMPARE(presentChanges(), 1);
    const QList<QVariant> hidden = log.changed.last();
    QCOMPARE(hidden.at(0).toModelIndex().row(), 2);
    QCOMPARE(hidden.at(1).toModelIndex().row(), 2);
    for (const QList<QVariant>& change : std::as_const(log.changed)) {
      if (change.at(0).toModelIndex().row() != 1) continue;
      QCOMPARE(change.at(2).value<Roles>(),
               (Roles{KeyedListModel::RowIdRole, roleOf(Field::value)}));
    }
    QCOMPARE(presentOf(*entries), QList<bool>({true, true, false}));

    // A row hidden in an earlier update shows again with its "present" change.
    log.changed.clear();
    bEntries = {row("b.1"), row("b.4", "7.0"), row("b.5")};
    model.setRows({b});
    QCOMPARE(log.changed.count(), 1);
    QVERIFY(log.changed.first().at(2).value<Roles>().contains(KeyedListModel::PresentRole));
    QVERIFY(entries->data(entries->index(2), KeyedListModel::PresentRole).toBool());
  }

  // An options section's chips wait for their own id: two characters shown in turn each get
  // their own chips back, only shown again, instead of relabelling the other's.
  void sectionEntriesComeBackForTheirOwnId() {
    const auto chip = [](const std::string& id) {
      return Row{id, kinds::Chip{.label = id + " label", .tooltip = id + " tip"}};
    };
    const auto section = [](std::vector<Row> entries) {
      return Row{"options.character",
                 kinds::Section{.title = "Character", .entries = std::move(entries)}};
    };
    const std::vector<Row> first = {section({chip("hutao.1"), chip("hutao.2"), chip("hutao.3")})};
    const std::vector<Row> second = {section({chip("ganyu.1"), chip("ganyu.2")})};
    KeyedListModel model;
    model.setRows(first);
    KeyedListModel* entries = model.childModel(0, Field::entries);
    model.setRows(second);
    QCOMPARE(idsOf(*entries).mid(0, 2), QStringList({"ganyu.1", "ganyu.2"}));
    QCOMPARE(entries->count(), 2);

    SignalLog log(entries);
    for (const std::vector<Row>* shown : {&first, &second, &first}) {
      log.changed.clear();
      model.setRows(*shown);
      const auto& wanted = shown->front().as<kinds::Section>().entries;
      QCOMPARE(entries->count(), static_cast<int>(wanted.size()));
      for (int i = 0; i < entries->count(); ++i) {
        QCOMPARE(entries->data(entries->index(i), roleOf(Field::label)).toString(),
                 QString::fromStdString(wanted[static_cast<size_t>(i)].as<kinds::Chip>().label));
      }
      // Nothing but "present" changes: no label is set anew.
      for (const QList<QVariant>& change : std::as_const(log.changed)) {
        QCOMPARE(change.at(2).value<Roles>(), Roles{KeyedListModel::PresentRole});
      }
    }
    QCOMPARE(log.inserted.count(), 0);
    QCOMPARE(log.removed.count(), 0);
    QCOMPARE(entries->rowCount(), 5);
  }

  // A panel's list that keeps vanished rows gives the last few back only to their own id (a row
  // of another id is made anew); some older ones serve a new id of their kind, and the oldest
  // are removed.
  void keptRowsComeBackForTheirOwnIdAndOlderOnesForAnyOfTheirKind() {
    KeyedListModel model;
    model.setKeepsVanishedRows(true);
    model.setRows(rowsOf({"a", "weapon.tile", "c"}));
    SignalLog log(&model);

    model.setRows(rowsOf({"a", "c"}));
    QCOMPARE(model.count(), 2);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(2), KeyedListModel::PresentRole).toBool(), false);

    model.setRows(rowsOf({"a", "other.tile", "c"}));  // another id: made, the kept row stays
    QCOMPARE(log.inserted.count(), 1);
    QCOMPARE(idsOf(model), QStringList({"a", "other.tile", "c", "weapon.tile"}));

    model.setRows(rowsOf({"a", "weapon.tile", "c"}));  // its own id: back without a new row
    QCOMPARE(log.inserted.count(), 1);
    QCOMPARE(log.removed.count(), 0);
    QCOMPARE(idsOf(model).mid(0, 3), QStringList({"a", "weapon.tile", "c"}));
    QCOMPARE(model.data(model.index(1), KeyedListModel::PresentRole).toBool(), true);

    // Many ids going: the last kKeptRows and kSpareRows older ones stay, the rest are removed.
    constexpr int kept = KeyedListModel::kKeptRows;
    constexpr int parked = kept + KeyedListModel::kSpareRows;
    QStringList many;
    for (int i = 0; i < parked + 3; ++i) many << QString("row%1").arg(i);
    model.setRows(rowsOf(many + QStringList{"a"}));
    model.setRows(rowsOf({"a"}));
    QCOMPARE(model.count(), 1);
    QCOMPARE(model.rowCount(), 1 + parked);
    QCOMPARE(log.reset.count(), 0);

    // A new id takes an older row of its kind, shown with its fields; the last kKeptRows still
    // wait for their own ids. A new id of another kind is made.
    const QStringList waiting = idsOf(model).mid(1, kept);
    const qsizetype inserted = log.inserted.count();
    model.setRows({row("a"), row("fresh", "9.0")});
    QCOMPARE(log.inserted.count(), inserted);
    QCOMPARE(model.count(), 2);
    QCOMPARE(model.data(model.index(1), roleOf(Field::value)).toString(), "9.0");
    QCOMPARE(model.data(model.index(1), KeyedListModel::PresentRole).toBool(), true);
    QCOMPARE(idsOf(model).mid(2, kept), waiting);
    model.setRows({row("a"), row("fresh", "9.0"), slider("s")});
    QCOMPARE(log.inserted.count(), inserted + 1);

    // Dropped (as a change of language does), the kept rows go; turned off, so do new ones.
    model.setRows(rowsOf({"a"}));
    model.dropParkedRows();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.count(), 1);
    model.setRows(rowsOf({"a", "b"}));
    model.setKeepsVanishedRows(false);
    model.setRows(rowsOf({"a"}));
    QCOMPARE(model.rowCount(), 1);
  }

  // Rows that went together and come back together as they were (a weapon's tiles) move back
  // in one signal and show again in one; a row that comes back changed still shows its change.
  void rowsComingBackAsTheyWereMoveAndShowAsOneRun() {
    KeyedListModel model;
    model.setKeepsVanishedRows(true);
    const std::vector<Row> all = rowsOf({"a", "t1", "t2", "t3", "c"});
    model.setRows(all);
    model.setRows(rowsOf({"a", "c"}));
    SignalLog log(&model);

    model.setRows(all);
    QCOMPARE(idsOf(model), QStringList({"a", "t1", "t2", "t3", "c"}));
    QCOMPARE(presentOf(model), QList<bool>({true, true, true, true, true}));
    QCOMPARE(log.moved.count(), 1);
    QCOMPARE(log.changed.count(), 1);
    const QList<QVariant> shown = log.changed.first();
    QCOMPARE(shown.at(0).toModelIndex().row(), 1);
    QCOMPARE(shown.at(1).toModelIndex().row(), 3);
    QCOMPARE(shown.at(2).value<Roles>(), Roles{KeyedListModel::PresentRole});
    QCOMPARE(log.inserted.count() + log.removed.count(), 0);

    model.setRows(rowsOf({"a", "c"}));
    std::vector<Row> changed = all;
    changed[2] = row("t2", "2.0");
    model.setRows(changed);
    QCOMPARE(idsOf(model), QStringList({"a", "t1", "t2", "t3", "c"}));
    QCOMPARE(presentOf(model), QList<bool>({true, true, true, true, true}));
    QCOMPARE(model.data(model.index(2), roleOf(Field::value)), QVariant("2.0"));
    QCOMPARE(model.data(model.index(3), roleOf(Field::value)), QVariant("1.0"));
  }

  // Each role is named as its field; a kind's own fields show as QML reads them, and a field
  // the kind lacks gives that field's empty value, so any delegate may ask for any role.
  void rolesShowTheRowAsQmlReadsIt() {
    const Row levels{"tools.level", kinds::Dropdown{.label = "Lv",
                                                    .action = "leveldropdownchanged/level",
                                                    .number = 80,
                                                    .options = {{"Lv 80", 80}, {"Lv 90", 90}}}};
    const Row card{"character.name", kinds::Card{.caption = "Hu Tao",
                                                 .shownName = "Hu Tao",
                                                 .image = "images/hutao.png",
                                                 .action = "cardtapped",
                                                 .lines = {}}};
    const Row button{"tools.share", kinds::Button{.label = "Share", .icon = "share"}};
    KeyedListModel model;
    model.setRows({levels, card, button, damage("d"), slider("s")});

    const QHash<int, QByteArray> names = model.roleNames();
    const auto get = [&](int index, const QByteArray& name) {
      const int role = names.key(name, -1);
      return role < 0 ? QVariant() : model.data(model.index(index), role);
    };
    QCOMPARE(get(0, "rowId"), QVariant("tools.level"));
    QCOMPARE(get(0, "kind"), QVariant("dropdown"));
    QCOMPARE(get(0, "label"), QVariant("Lv"));
    QCOMPARE(get(0, "action"), QVariant("leveldropdownchanged/level"));
    QCOMPARE(get(0, "number").toDouble(), 80.0);
    auto* options = qobject_cast<QAbstractItemModel*>(get(0, "options").value<QObject*>());
    QVERIFY(options);
    QCOMPARE(options->rowCount(), 2);
    const QHash<int, QByteArray> optionRoles = options->roleNames();
    QCOMPARE(options->index(1, 0).data(optionRoles.key("text")), QVariant("Lv 90"));
    QCOMPARE(options->index(1, 0).data(optionRoles.key("value")).toLongLong(), 90);
    QCOMPARE(options->property("values").toList(), QVariantList({qlonglong(80), qlonglong(90)}));
    QCOMPARE(get(1, "options").value<QObject*>(), nullptr);
    QCOMPARE(get(1, "image"), QVariant(QUrl("image://bundle/images/hutao.png")));
    QCOMPARE(get(1, "shownName"), QVariant("Hu Tao"));
    QCOMPARE(get(1, "lines").value<QObject*>(), model.childModel(1, Field::lines));
    QCOMPARE(get(2, "icon"), QVariant("share"));
    QCOMPARE(get(3, "critColor").value<QColor>(), QColor(0x0288d1));
    QCOMPARE(get(3, "critColor").value<QColor>().alpha(), 255);
    QCOMPARE(get(3, "nonCritBar").toDouble(), 10.0);
    QCOMPARE(get(3, "captions").toStringList(),
             (QStringList{"Non-Crit", "Expectation", "Crit & more"}));
    QCOMPARE(get(4, "bubble"), QVariant("80"));
    QCOMPARE(get(4, "steps").toInt(), 9);
    QCOMPARE(get(4, "position").toDouble(), 79.0 / 89 * 9);
    QCOMPARE(get(4, "stepUp"), QVariant(9));
    QCOMPARE(get(4, "stepDown"), QVariant(7));

    // Fields of other kinds: their empty values, typed.
    QCOMPARE(get(0, "image"), QVariant(QUrl()));
    QCOMPARE(get(0, "title"), QVariant(QString()));
    QCOMPARE(get(0, "color").value<QColor>(), QColor(Qt::black));
    QCOMPARE(get(0, "selected"), QVariant(false));
    QCOMPARE(get(0, "entries").value<QObject*>(), nullptr);
    QCOMPARE(get(0, "valuePieces"), QVariant(QVariantList()));
    QCOMPARE(get(0, "position"), QVariant(0.0));
    QCOMPARE(get(0, "stepUp"), QVariant(-1));
    for (int i = 0; i < screen::kFieldCount; ++i) {
      const Field field = static_cast<Field>(i);
      for (int index = 0; index < model.rowCount(); ++index) {
        QVERIFY2(model.data(model.index(index), roleOf(field)).isValid(),
                 screen::fieldName(field).data());
      }
      QCOMPARE(names.value(roleOf(field)), QByteArray(screen::fieldName(field).data()));
    }
  }

  // A filter over a panel's model shows the listed rows in the model's order and passes on
  // its changes as they are: a change of a listed row stays a change, never a reset.
  void filterKeepsListedRowsAndPassesTheirChangesOn() {
    KeyedListModel model;
    std::vector<Row> rows = {row("a"), row("b"), slider("c")};
    model.setRows(rows);
    RowFilterModel filter;
    filter.setSourceModel(&model);
    filter.setIds({"c", "a", "x"});
    QCOMPARE(idsOf(filter), QStringList({"a", "c"}));
    filter.setKinds({"slider"});
    QCOMPARE(idsOf(filter), QStringList({"c"}));
    filter.setKinds({});

    SignalLog log(&filter);
    QSignalSpy counted(&filter, &RowFilterModel::countChanged);
    rows[0].as<kinds::Legend>().value = "2.0";
    rows[1].as<kinds::Legend>().value = "3.0";  // not listed: nothing
    model.setRows(rows);
    QCOMPARE(log.changed.count(), 1);
    QCOMPARE(log.total(), 1);

    // A listed id that goes is removed, one that comes is inserted.
    model.setRows({rows[1], rows[2], row("x")});
    QCOMPARE(idsOf(filter), QStringList({"c", "x"}));
    QCOMPARE(log.removed.count(), 1);
    QCOMPARE(log.inserted.count(), 1);
    QCOMPARE(log.reset.count() + log.layout.count(), 0);
    QCOMPARE(counted.count(), 2);
    QCOMPARE(filter.count(), 2);

    // A listed row that moves in the model moves here too.
    SignalLog reordered(&filter);
    model.setRows({row("x"), rows[1], rows[2]});
    QCOMPARE(idsOf(filter), QStringList({"x", "c"}));
    QCOMPARE(reordered.moved.count(), 1);
    QCOMPARE(reordered.total(), 1);

    // Another model brings its own rows; a model that goes takes its rows along.
    auto other = std::make_unique<KeyedListModel>();
    other->setRows({row("a")});
    filter.setSourceModel(other.get());
    QCOMPARE(idsOf(filter), QStringList({"a"}));
    other.reset();
    QCOMPARE(filter.count(), 0);
    QCOMPARE(filter.rowCount(), 0);
    QCOMPARE(counted.count(), 4);
  }

  // A child list names the roles of its list's kinds (and a damage row's title pieces),
  // numbered as in a panel's own list, which names them all; a row of a kind its list does not hold
  // still brings its own roles.
  void childListsNameTheRolesOfTheirKindsOnly() {
    const Row section{"options.weapon",
                      kinds::Section{.title = "Weapon", .entries = {slider("s"), row("l")}}};
    const Row tile{"na", kinds::Tile{.title = "1-Hit", .header = {damage("h")}, .body = {}}};
    const Row card{"c", kinds::Card{.lines = {slider("odd")}}};
    KeyedListModel model;
    model.setRows({block("b", 1), section, tile, card});
    const QHash<int, QByteArray> all = model.roleNames();
    // The fields, and the id, the kind, "present" and "titlePieces".
    QCOMPARE(all.size(), screen::kFieldCount + 4);

    struct Case {
      int index;
      Field list;
      QList<QByteArray> named;
      QList<QByteArray> unnamed;
    };
    const Case cases[] = {
        {0, Field::entries, {"rowId", "kind", "present", "title", "value"}, {"nonCrit", "width"}},
        {0, Field::bars, {"width", "color", "present"}, {"title", "valuePieces", "position"}},
        {1,
         Field::entries,
         {"bubble", "position", "stepUp", "stepDown", "options", "maxLength", "entries", "height"},
         {"nonCrit", "valuePieces", "image"}},
        {2,
         Field::header,
         {"nonCrit", "critBar", "captions", "valuePieces", "titlePieces"},
         {"width", "label"}},
        {2, Field::body, {"nonCrit", "valuePieces"}, {"position"}},
        {3, Field::lines, {"text", "color", "bubble", "position"}, {"nonCrit", "image"}},
    };
    for (const Case& c : cases) {
      const QByteArray where = QByteArray::number(c.index) + "." + screen::fieldName(c.list).data();
      const KeyedListModel* child = model.childModel(c.index, c.list);
      QVERIFY2(child, where);
      const QHash<int, QByteArray> names = child->roleNames();
      for (auto it = names.begin(); it != names.end(); ++it) {
        QVERIFY2(all.value(it.key()) == it.value(), where + " " + it.value());
      }
      for (const QByteArray& name : c.named) QVERIFY2(names.key(name, -1) >= 0, where + " " + name);
      for (const QByteArray& name : c.unnamed)
        QVERIFY2(names.key(name, -1) < 0, where + " " + name);
    }
    const KeyedListModel* entries = model.childModel(1, Field::entries);
    QCOMPARE(entries->data(entries->index(0), entries->roleNames().key("bubble")), QVariant("80"));
  }

  // LegendBlock and BarStack read a block's entries and bars by the role names of
  // items/model_rows.h: the block's child lists give every one of them.
  void blockListsGiveTheRolesTheItemsRead() {
    KeyedListModel model;
    model.setRows({block("b", 1)});
    const KeyedListModel& entries = *model.childModel(0, Field::entries);
    const KeyedListModel& bars = *model.childModel(0, Field::bars);
    for (const char* role : roles::kLegend) QVERIFY2(roleByName(entries, role) >= 0, role);
    for (const char* role : roles::kBar) QVERIFY2(roleByName(bars, role) >= 0, role);
  }
};

QTEST_MAIN(KeyedListModelTest)
#include "keyed_list_model_test.moc"
