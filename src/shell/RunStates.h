#pragma once

#include <algorithm>

#include "core/StateMachine.h"

template <class T>
bool isGlobalState(const StateMachine<T>& machine, const State<T>* state) {
    const auto states = machine.getGlobalStates();
    return std::find(states.begin(), states.end(), state) != states.end();
}

/// One frame of a machine: its global states in order, then its current one. They may add and remove states
/// meanwhile: one that is added waits for the next frame, one that is removed does not run any more.
template <class T>
void runStates(const StateMachine<T>& machine, T* owner) {
    for (State<T>* state : machine.getGlobalStates()) {
        if (isGlobalState(machine, state)) state->Execute(owner);
    }
    if (State<T>* current = machine.getCurrentState()) current->Execute(owner);
}
