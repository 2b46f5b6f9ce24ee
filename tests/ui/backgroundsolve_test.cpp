// The latest-wins solver: only the newest request is delivered, in the GUI
// thread; a newer request stops a long solution under way; cancelling or
// destroying it delivers nothing.

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include "simulation/spinsolver.h"
#include "ui/backgroundsolve.h"

using Module1::SolveControl;
using Module1::SpinModel;
using Module1::SpinSpectrum;
using Ui::BackgroundSolve;

namespace {

// Twelve separate, strongly coupled nuclei: seconds of work in blocks.
SpinModel twelveNuclei()
{
    SpinModel model;
    model.mhz = 60;
    for (int i = 0; i < 12; ++i) {
        std::string name = "H";
        name += std::to_string(i + 1);
        model.addGroup({name, 1.0 + 0.05 * i, 1});
    }
    for (int a = 0; a < 12; ++a)
        for (int b = a + 1; b < 12; ++b)
            model.setCoupling(a, b, 1.0 + (a * 7 + b * 3) % 11);
    return model;
}

SpinModel ethyl()
{
    SpinModel model;
    model.mhz = 300;
    model.addGroup({"CH3", 1.67, 3});
    model.addGroup({"CH2", 3.43, 2});
    model.setCoupling(0, 1, 7.3);
    return model;
}

// A job solving model; the delivery records what was solved and on which
// thread it was delivered.
struct Record {
    std::vector<int> delivered;  // the jobs' numbers, in the order delivered
    std::vector<bool> inGuiThread;
    std::shared_ptr<const SpinSpectrum> last;
};

BackgroundSolve::Job solving(SpinModel model, int number, Record &record,
                             std::shared_ptr<std::atomic<int>> status = nullptr)
{
    return [model = std::move(model), number, &record, status](const SolveControl &control) {
        auto spectrum = std::make_shared<const SpinSpectrum>(Module1::solveSpins(model, control));
        if (status)
            status->store(static_cast<int>(spectrum->status));
        return BackgroundSolve::Delivery([number, &record, spectrum] {
            record.delivered.push_back(number);
            record.inGuiThread.push_back(QThread::currentThread() == qApp->thread());
            record.last = spectrum;
        });
    };
}

}  // namespace

class BackgroundSolveTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheNewestOfManyRequestsIsDelivered();
    void aNewerRequestStopsALongSolution();
    void cancellingDeliversNothing();
    void destroyingWhileSolvingDeliversNothing();
};

void BackgroundSolveTest::onlyTheNewestOfManyRequestsIsDelivered()
{
    // As when typing: one request per keystroke, each a little different.
    BackgroundSolve solver;
    QSignalSpy delivered(&solver, &BackgroundSolve::delivered);
    Record record;
    std::uint64_t last = 0;
    for (int keystroke = 1; keystroke <= 20; ++keystroke) {
        SpinModel model = ethyl();
        model.groups[1].ppm = 3.0 + 0.01 * keystroke;
        const std::uint64_t ticket = solver.request(solving(model, keystroke, record));
        QVERIFY(ticket > last);
        last = ticket;
        QVERIFY(solver.busy());
    }
    QVERIFY(delivered.wait(5000));
    QTest::qWait(50);  // nothing older arrives after it
    QCOMPARE(record.delivered, std::vector<int>{20});
    QCOMPARE(record.inGuiThread, std::vector<bool>{true});
    QCOMPARE(delivered.size(), 1);
    QCOMPARE(delivered.first().first().value<std::uint64_t>(), last);
    QVERIFY(!solver.busy());
    QCOMPARE(record.last->status, SpinSpectrum::Status::Solved);
    QCOMPARE(record.last->lines.front().hz, Module1::solveSpins([] {
                                                SpinModel model = ethyl();
                                                model.groups[1].ppm = 3.2;
                                                return model;
                                            }())
                                                .lines.front()
                                                .hz);
}

void BackgroundSolveTest::aNewerRequestStopsALongSolution()
{
    BackgroundSolve solver;
    QSignalSpy progress(&solver, &BackgroundSolve::progress);
    QSignalSpy delivered(&solver, &BackgroundSolve::delivered);
    Record record;
    auto longStatus = std::make_shared<std::atomic<int>>(-1);
    const std::uint64_t first = solver.request(solving(twelveNuclei(), 1, record, longStatus));
    // Under way: the solver has told a share done.
    QVERIFY(progress.wait(20000));
    QCOMPARE(progress.first().first().value<std::uint64_t>(), first);
    const double share = progress.last().last().toDouble();
    QVERIFY(share > 0 && share < 1);

    solver.request(solving(ethyl(), 2, record));
    QVERIFY(delivered.wait(20000));
    QTest::qWait(50);
    QCOMPARE(record.delivered, std::vector<int>{2});
    QCOMPARE(longStatus->load(), static_cast<int>(SpinSpectrum::Status::Cancelled));
    QCOMPARE(record.last->nuclei, 5);
}

void BackgroundSolveTest::cancellingDeliversNothing()
{
    BackgroundSolve solver;
    QSignalSpy delivered(&solver, &BackgroundSolve::delivered);
    QSignalSpy busy(&solver, &BackgroundSolve::busyChanged);
    Record record;
    auto status = std::make_shared<std::atomic<int>>(-1);
    solver.request(solving(twelveNuclei(), 1, record, status));
    solver.cancel();
    QVERIFY(!solver.busy());
    QCOMPARE(busy.size(), 2);
    // The worker either never began it or stopped it.
    QTRY_VERIFY_WITH_TIMEOUT(status->load() != static_cast<int>(SpinSpectrum::Status::Solved), 20000);
    QTest::qWait(100);
    QVERIFY(delivered.isEmpty());
    QVERIFY(record.delivered.empty());

    // It takes the next request as before.
    solver.request(solving(ethyl(), 2, record));
    QVERIFY(delivered.wait(5000));
    QCOMPARE(record.delivered, std::vector<int>{2});
}

void BackgroundSolveTest::destroyingWhileSolvingDeliversNothing()
{
    Record record;
    auto status = std::make_shared<std::atomic<int>>(-1);
    {
        BackgroundSolve solver;
        QSignalSpy progress(&solver, &BackgroundSolve::progress);
        solver.request(solving(twelveNuclei(), 1, record, status));
        QVERIFY(progress.wait(20000));
    }
    // Stopped, joined, and nothing queued for it runs.
    QCOMPARE(status->load(), static_cast<int>(SpinSpectrum::Status::Cancelled));
    QTest::qWait(50);
    QVERIFY(record.delivered.empty());
}

QTEST_MAIN(BackgroundSolveTest)
#include "backgroundsolve_test.moc"
