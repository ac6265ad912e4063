#pragma once

#include "platform/services/Network.h"

namespace courier {

/// A network with a switch. It sends nothing: requests end at once, and succeed while it is on.
class SimulatedNetwork : public Network {
public:
    bool isOn = true;

    bool IsReachable() override { return isOn; }
    std::unique_ptr<WebRequest> Get(const std::string&) override { return Answered(isOn); }

protected:
    static std::unique_ptr<WebRequest> Answered(bool succeeded) { return std::make_unique<Answer>(succeeded); }

private:
    struct Answer : WebRequest {
        bool succeeded;

        explicit Answer(bool success) : succeeded(success) {}
        std::optional<HttpResult> Result() const override {
            return HttpResult{succeeded, succeeded ? "" : "No connection"};
        }
    };
};

}  // namespace courier
