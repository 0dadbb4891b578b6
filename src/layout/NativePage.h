#pragma once

#include <string>

#include "core/StateMachine.h"
#include "layout/BasePage.h"

class MainFrame;

/// A page of the main frame that is written in C++ over one layout file.
class NativePage : public CustomPage, public State<MainFrame> {
public:
    void load() override { loadVlayFile(mLayoutFile); }
    PageType getPageType() const override { return PageType::Native; }

    void Execute(MainFrame* /*frame*/) override {}
    void Exit(MainFrame* /*frame*/) override {}

protected:
    explicit NativePage(std::string layoutFile) : mLayoutFile(std::move(layoutFile)) {}

private:
    const std::string mLayoutFile;
};
