/*
 * Works out what kind of network the machine could use from its list of interfaces.
 * MachineInterfaces gathers the list from the system, and FromInterfaces judges any such list
 * without asking the system. No connection is attempted, so the answer concerns interfaces, not
 * whether a host responds.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>

namespace engine {
namespace {

bool IsMobileData(const std::string& name) {
    // A prefix is enough because names carry suffixes: "rmnet0" matches, "wlan0" does not.
    for (const char* prefix : {"rmnet", "wwan", "ccmni"})
        if (name.starts_with(prefix)) return true;
    return false;
}

}  // namespace

NetworkReachability Reachability::FromInterfaces(std::span<const NetworkInterfaceInfo> interfaces) {
    bool carrier = false;
    for (const auto& entry : interfaces) {
        if (!entry.up || entry.loopback || !entry.hasAddress) continue;
        // One usable interface of another kind decides at once, so "rmnet0" together with "wlan0"
        // gives the local network in either order.
        if (!IsMobileData(entry.name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

std::vector<NetworkInterfaceInfo> Reachability::MachineInterfaces() {
    std::vector<NetworkInterfaceInfo> result;
    ifaddrs* list = nullptr;
    // An empty list makes FromInterfaces answer NotReachable.
    if (::getifaddrs(&list) != 0) return result;
    for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_name == nullptr) continue;
        std::string name = entry->ifa_name;
        // The system lists an interface once per address, so entries with the same name are
        // merged.
        auto it = std::find_if(result.begin(), result.end(), [&](auto& known) { return known.name == name; });
        if (it == result.end()) {
            result.push_back(NetworkInterfaceInfo{name});
            it = std::prev(result.end());
        }
        it->up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        it->loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // Only ever set to true, so a later entry with another address family cannot undo an IPv4
        // or IPv6 address already found.
        if (entry->ifa_addr != nullptr &&
            (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6))
            it->hasAddress = true;
    }
    ::freeifaddrs(list);
    return result;
}

}  // namespace engine
