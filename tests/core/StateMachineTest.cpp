/*
 * Follows the calls a StateMachine makes on its states. Each Recorder appends its name and the
 * call to one Journal, which is also the machine's owner, so a single string shows the order
 * across states; take() empties it between checks.
 */
#include "core/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

struct Journal {
    std::string take() { return std::exchange(text, {}); }
    std::string text;
};

struct Recorder : State<Journal> {
    Recorder(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void Enter(Journal* owner) override { owner->text += name + ".Enter "; }
    void Execute(Journal* owner) override { owner->text += name + ".Execute "; }
    void Exit(Journal* owner) override { owner->text += name + ".Exit "; }
    void Recycle() override { journal.text += name + ".Recycle "; }

    Journal& journal;
    std::string name;
};

struct StateMachineTest : testing::Test {
    Journal journal;
    Recorder a{journal, "a"};
    Recorder b{journal, "b"};
};

}  // namespace

TEST_F(StateMachineTest, ChangingRecyclesAndExitsTheOldStateBeforeEnteringTheNew) {
    StateMachine<Journal> machine(&journal);
    // Changing to the current state does nothing: the second &a adds neither a call nor a history
    // entry.
    for (Recorder* state : {&a, &a, &b}) machine.ChangeState(state);
    machine.ChangeState(nullptr);
    EXPECT_EQ(journal.take(), "a.Enter a.Recycle a.Exit b.Enter b.Recycle b.Exit ");
    EXPECT_EQ(machine.getCurrentState(), nullptr);
    EXPECT_EQ(machine.getHistory(), (std::list<State<Journal>*>{&a, &b}));

    // Starts with b and alternates, so each step is a real change; the history stops growing at
    // 101 entries.
    for (int i = 0; i < 150; ++i) machine.ChangeState(i % 2 ? &a : &b);
    EXPECT_EQ(machine.getHistory().size(), 101U);
}

TEST_F(StateMachineTest, GlobalStatesLeaveOnceAndBeforeTheCurrentOne) {
    {
        StateMachine<Journal> machine(&journal);
        machine.AddGlobalState(&a);
        // Adding twice enters twice but holds the state once, so one removal empties the set.
        machine.AddGlobalState(&a);
        machine.removeGlobalState(&a);
        EXPECT_EQ(journal.take(), "a.Enter a.Enter a.Exit a.Recycle ");
        EXPECT_TRUE(machine.getGlobalStates().empty());

        machine.ChangeState(&a);
        // Destroying the machine exits before it recycles, the reverse of ChangeState.
        machine.AddGlobalState(&b);
    }
    EXPECT_EQ(journal.take(), "a.Enter b.Enter b.Exit b.Recycle a.Exit a.Recycle ");
}
