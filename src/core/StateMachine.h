#pragma once

#include <cstddef>
#include <list>
#include <utility>
#include <vector>

/// One state of an owner of type `T`.
template <class T>
class State {
public:
    virtual ~State() = default;

    virtual void Enter(T* owner) = 0;
    virtual void Execute(T* owner) = 0;
    virtual void Exit(T* owner) = 0;
    /// Called together with `Exit`: the chance to give resources back.
    virtual void Recycle() {}
};

/// One current state, and any number of global states that run beside it. The machine owns none of them, and the
/// owner calls their `Execute` itself.
template <class T>
class StateMachine {
public:
    explicit StateMachine(T* owner) : mOwner(owner) {}
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    ~StateMachine() {
        for (State<T>* state : getGlobalStates()) leave(*state);
        if (mCurrent) leave(*mCurrent);
    }

    /// Leaves the current state and enters `next`, which may be null. Nothing happens when it is current already.
    void ChangeState(State<T>* next) {
        if (mCurrent == next) return;
        // A state's Exit may change the state too. It is not left twice, and what it enters is left in its turn.
        while (State<T>* leaving = std::exchange(mCurrent, nullptr)) {
            if (mHistory.size() == kHistoryLength) mHistory.pop_front();
            mHistory.push_back(leaving);
            leaving->Recycle();
            leaving->Exit(mOwner);
        }
        mCurrent = next;
        if (next) next->Enter(mOwner);
    }

    /// Adds and enters the state, even when it is there already.
    void AddGlobalState(State<T>* state) {
        if (!state) return;
        mGlobalStates.push_back(state);
        state->Enter(mOwner);
    }

    /// Removes every occurrence of the state and leaves it once, even when it was not there.
    void removeGlobalState(State<T>* state) {
        if (!state) return;
        mGlobalStates.remove(state);
        leave(*state);
    }

    State<T>* getCurrentState() const { return mCurrent; }
    /// In the order added. A copy, since the states that the owner runs may add and remove others.
    std::vector<State<T>*> getGlobalStates() const { return {mGlobalStates.begin(), mGlobalStates.end()}; }
    /// The last states that were current, oldest first.
    const std::list<State<T>*>& getHistory() const { return mHistory; }

private:
    static constexpr std::size_t kHistoryLength = 101;

    void leave(State<T>& state) {
        state.Exit(mOwner);
        state.Recycle();
    }

    T* const mOwner;
    State<T>* mCurrent = nullptr;
    std::list<State<T>*> mHistory;
    std::list<State<T>*> mGlobalStates;
};
