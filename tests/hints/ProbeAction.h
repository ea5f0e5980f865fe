#pragma once
// A hint action for tests: it waits `seconds` of game time under its token (or
// fails after that wait), and writes what happens to a shared log: "start x",
// "end x", "fail x", "canceled x", and "token x" when its token is cancelled
// after it started (the queue cancels each step's token when the step ends).
#include <memory>
#include <string>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/core/Exceptions.h"
#include "hints/Runtime/HintActions/IHintAction.h"

namespace HintsTest {

using Log = std::vector<std::string>;

class ProbeAction : public Hints::HintActions::IHintAction {
public:
    ProbeAction(std::shared_ptr<Log> log, std::string name, float seconds, bool fails = false)
        : log_(std::move(log)), name_(std::move(name)), seconds_(seconds), fails_(fails) {}

    static std::shared_ptr<ProbeAction> Make(std::shared_ptr<Log> log, std::string name, float seconds,
                                             bool fails = false) {
        return std::make_shared<ProbeAction>(std::move(log), std::move(name), seconds, fails);
    }

    int Runs() const { return runs_; }

    engine::Task<> ExecuteAsync(engine::CancellationToken token) override {
        auto self = shared_from_this();
        ++runs_;
        log_->push_back("start " + name_);
        std::weak_ptr<Log> log = log_;
        std::string name = name_;
        token.Register([log, name] {
            if (auto entries = log.lock()) entries->push_back("token " + name);
        });
        try {
            co_await engine::Delay(seconds_, token);
        } catch (const engine::OperationCanceledException&) {
            log_->push_back("canceled " + name_);
            throw;
        }
        if (fails_) {
            log_->push_back("fail " + name_);
            throw engine::InvalidOperationException("probe " + name_ + " failed");
        }
        log_->push_back("end " + name_);
    }

private:
    std::shared_ptr<Log> log_;
    std::string name_;
    float seconds_;
    bool fails_;
    int runs_ = 0;
};

}  // namespace HintsTest
