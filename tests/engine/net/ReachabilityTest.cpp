/*
 * Checks how a list of network interfaces is reduced to one reachability value, first with made-up
 * lists and then with the machine's own. Application answers from the machine until an override is
 * set, and returns to the machine's answer after Reset().
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/net/Reachability.h"
#include "engine/scene/Application.h"

namespace engine {
namespace {

using R = NetworkReachability;

TEST(Reachability, FollowsTheInterfacesThatAreUpAndHaveAnAddress) {
    // The three flags stand for up, loopback and has an address: ethDown clears the first and
    // ethBare the last.
    const NetworkInterfaceInfo lo{"lo", true, true, true}, eth{"eth0", true, false, true},
        ethDown{"eth0", false, false, true}, ethBare{"eth0", true, false, false}, mobile{"rmnet0", true, false, true};
    struct Case {
        std::vector<NetworkInterfaceInfo> interfaces;
        R expected;
    };
    // Loopback alone does not count as a network. When both kinds are usable, the local network
    // wins even though the mobile interface is listed first.
    const Case cases[] = {
        {{}, R::NotReachable},
        {{lo}, R::NotReachable},
        {{lo, ethDown}, R::NotReachable},
        {{lo, ethBare}, R::NotReachable},
        {{lo, eth}, R::ReachableViaLocalAreaNetwork},
        {{lo, mobile}, R::ReachableViaCarrierDataNetwork},
        {{mobile, eth}, R::ReachableViaLocalAreaNetwork},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interfaces.size());
        EXPECT_EQ(Reachability::FromInterfaces(c.interfaces), c.expected);
    }
}

TEST(Reachability, ApplicationReadsTheMachineUnlessOverridden) {
    Application::Reset();
    Reachability::InstallMachineProbe();
    auto interfaces = Reachability::MachineInterfaces();
    EXPECT_TRUE(std::any_of(interfaces.begin(), interfaces.end(), [](auto& i) { return i.loopback; }));
    EXPECT_EQ(Application::internetReachability(), Reachability::FromInterfaces(interfaces));

    Application::SetReachabilityOverride([] { return R::ReachableViaCarrierDataNetwork; });
    EXPECT_EQ(Application::internetReachability(), R::ReachableViaCarrierDataNetwork);
    Application::Reset();
    EXPECT_EQ(Application::internetReachability(), Reachability::FromInterfaces(interfaces));
    // Removes the probe so that it does not stay installed for tests that run later in the same
    // process.
    Application::SetReachabilityProbe(nullptr);
}

}  // namespace
}  // namespace engine
