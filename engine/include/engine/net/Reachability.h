#pragma once
// Whether the machine can reach a network, as Application::internetReachability
// reports it once the machine probe is installed (the runner installs it at
// start-up; tests set an override or their own probe instead).
//
// Read from the network interfaces: any interface that is up and running, is not
// the loopback and has an IPv4 or IPv6 address means a local area network; when
// the only such interfaces are mobile-data ones (names starting "rmnet", "wwan"
// or "ccmni"), carrier data; otherwise not reachable. This says nothing about the
// internet behind the network: InternetChecker asks a server for that.
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Application.h"

namespace engine {

struct NetworkInterfaceInfo {
    std::string name;
    bool up = false;  // administratively up and running
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
};

class Reachability {
public:
    static NetworkReachability FromInterfaces(std::span<const NetworkInterfaceInfo> interfaces);
    // One entry per interface name.
    static std::vector<NetworkInterfaceInfo> MachineInterfaces();
    static NetworkReachability ProbeMachine() { return FromInterfaces(MachineInterfaces()); }
    // Makes Application::internetReachability read the machine (unless overridden).
    static void InstallMachineProbe() { Application::SetReachabilityProbe(&Reachability::ProbeMachine); }
};

}  // namespace engine
