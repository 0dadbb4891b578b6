/*
 * Covers three ways to run a ThreadTask on another thread: an executer with one worker, a service
 * and a timer. Threads meet through an Event that one announces and another awaits, and a token
 * held by a task makes its deletion visible. The executer borrows raw pointers, so its tasks are
 * declared before it and outlive it, while the service and the timer take ownership through
 * unique_ptr.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <future>
#include <vector>

#include "core/threads/SingleThreadExecuter.h"
#include "core/threads/ThreadService.h"
#include "core/threads/ThreadTimer.h"

using namespace std::chrono_literals;

namespace {

struct Task : ThreadTask {
    explicit Task(std::function<void()> body) : body(std::move(body)) {}
    void run() override { body(); }
    std::function<void()> body;
};

/// Something that one thread announces and another waits for.
struct Event {
    // An event can be announced once; a second set_value() would throw.
    void announce() { promise.set_value(); }
    // The ten seconds only bound a failing test. Passing 0ms asks whether the event has already
    // happened.
    bool happens(std::chrono::milliseconds within = 10s) {
        return future.wait_for(within) == std::future_status::ready;
    }

    // Must stay above the future, which is initialised from it.
    std::promise<void> promise;
    std::shared_future<void> future = promise.get_future();
};

/// A token that announces `event` when the last task that holds it is deleted.
std::shared_ptr<Event> announceOnRelease(const std::shared_ptr<Event>& event) {
    // The deleter frees nothing: it announces, and its captured pointer keeps the event alive
    // until then.
    return {event.get(), [event](Event*) { event->announce(); }};
}

// Changes the default for threads the process creates afterwards, so a test must put a usable size
// back.
void setThreadStackSize(size_t bytes) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
}

}  // namespace

TEST(SingleThreadExecuter, RunsTasksInOrderOnOneWorker) {
    std::vector<int> order;
    Event done;
    Task first([&] { order.push_back(1); });
    Task second([&] { order.push_back(2); });
    Task last([&] { done.announce(); });
    SingleThreadExecuter executer;

    // The executer accepts a null task and skips it, whereas the service and the timer answer
    // NoTask.
    for (Task* task : {&first, &second, static_cast<Task*>(nullptr), &first, &last}) {
        EXPECT_EQ(executer.execute(task), ThreadResult::Ok);
    }
    ASSERT_TRUE(done.happens());
    EXPECT_EQ(order, (std::vector{1, 2, 1}));
}

TEST(SingleThreadExecuter, ShutdownDropsQueuedTasksAndDestructionWaitsForTheRunningOne) {
    Event started;
    Event shutDown;
    bool finished = false;
    Task running([&] {
        started.announce();
        finished = shutDown.happens();
    });
    Task dropped([] { ADD_FAILURE(); });
    {
        SingleThreadExecuter executer;
        executer.execute(&running);
        executer.execute(&dropped);
        // Without this wait, shutdown() could drop the first task before the worker has begun it.
        ASSERT_TRUE(started.happens());
        executer.shutdown();
        // A task handed over after shutdown must not run either.
        executer.execute(&dropped);
        shutDown.announce();
    }
    EXPECT_TRUE(finished);
}

TEST(ThreadService, ARunningTaskOutlivesTheServiceAndIsDeletedAfterwards) {
    const auto started = std::make_shared<Event>();
    const auto serviceGone = std::make_shared<Event>();
    const auto deleted = std::make_shared<Event>();
    {
        ThreadService service;
        EXPECT_EQ(service.execute(nullptr), ThreadResult::NoTask);
        // Events are captured as shared pointers because the task is still running when the
        // service is gone.
        service.execute(std::make_unique<Task>([started, serviceGone, token = announceOnRelease(deleted)] {
            started->announce();
            EXPECT_TRUE(serviceGone->happens());
        }));
        ASSERT_TRUE(started->happens());
    }
    EXPECT_FALSE(deleted->happens(0ms));
    serviceGone->announce();
    EXPECT_TRUE(deleted->happens());
}

TEST(ThreadService, LosesNoTaskHandedOverInQuickSuccession) {
    const auto allDeleted = std::make_shared<Event>();
    std::atomic<int> runs{0};
    ThreadService service;
    {
        // The local token must go at the end of the block, or the event would never be announced
        // while the test waits for it.
        const auto token = announceOnRelease(allDeleted);
        for (int i = 0; i < 20; ++i) service.execute(std::make_unique<Task>([&runs, token] { ++runs; }));
    }
    ASSERT_TRUE(allDeleted->happens());
    EXPECT_EQ(runs, 20);
}

TEST(Executers, ReportAThreadThatCannotBeStartedAndRecover) {
    Event ran;
    const auto deleted = std::make_shared<Event>();
    Task refused([] { ADD_FAILURE(); });
    Task accepted([&] { ran.announce(); });
    SingleThreadExecuter executer;
    ThreadService service;

    // No address space holds a stack of 2^60 bytes, so starting a thread fails.
    setThreadStackSize(size_t{1} << 60);
    EXPECT_EQ(executer.execute(&refused), ThreadResult::NoThread);
    EXPECT_EQ(service.execute(std::make_unique<Task>([token = announceOnRelease(deleted)] { ADD_FAILURE(); })),
              ThreadResult::NoThread);
    setThreadStackSize(size_t{8} << 20);

    service.shutdown();
    // The refused task must already be deleted here, as no time is allowed for it.
    EXPECT_TRUE(deleted->happens(0ms));
    // The refused task must not be kept for this new worker, since its body fails the test.
    EXPECT_EQ(executer.execute(&accepted), ThreadResult::Ok);
    EXPECT_TRUE(ran.happens());
}

TEST(ThreadTimer, RunsAfterThePeriodHasElapsedInAnIdleProcess) {
    Event ran;
    std::once_flag once;
    ThreadTimer timer;
    EXPECT_EQ(timer.schedule(nullptr, 1s), ThreadResult::NoTask);

    const auto scheduledAt = std::chrono::steady_clock::now();
    // The timer repeats its task, and call_once keeps a second run from announcing again.
    timer.schedule(std::make_unique<Task>([&] { std::call_once(once, [&] { ran.announce(); }); }), 1s);
    ASSERT_TRUE(ran.happens());
    EXPECT_GE(std::chrono::steady_clock::now() - scheduledAt, 1s);
}

TEST(ThreadTimer, ShutdownEndsATaskThatNeverPauses) {
    Event repeated;
    const auto deleted = std::make_shared<Event>();
    ThreadTimer timer;
    // A period of zero leaves no pause between runs. Comparing with exactly 1000 announces once,
    // however many runs follow.
    timer.schedule(std::make_unique<Task>([&repeated, runs = 0L, token = announceOnRelease(deleted)]() mutable {
                       if (++runs == 1000) repeated.announce();
                   }),
                   0s);
    ASSERT_TRUE(repeated.happens());
    EXPECT_NE(timer.fetchWork(), nullptr);

    timer.shutdown();
    // shutdown() returns only after the repeating task has been deleted.
    EXPECT_TRUE(deleted->happens(0ms));
    EXPECT_EQ(timer.fetchWork(), nullptr);
}
