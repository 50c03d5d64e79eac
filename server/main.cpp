/*
 * Turns the command line into one of three jobs: print a node of the stored tree, replace one, or
 * serve until a signal says stop. Get and set work on the store directly, with no server involved.
 * Serving settles the address, the process's limits and its signals first, because the server's
 * threads start with its construction. Exceptions thrown on the way reach main, which prints them
 * and returns 1.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "platform/device/files.hpp"
#include "server/network/address.hpp"
#include "server/network/server.hpp"
#include "server/storage/store.hpp"

namespace gw::server {
namespace {

/// Each player is a file descriptor, and the usual soft limit is about a thousand. Returns the limit in force.
rlim_t AllowManyConnections() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    // Asked again, so that the number returned is the one in force even when the raise was
    // refused.
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

void Serve(ServerOptions options, const std::string& listen) {
    const std::optional<Address> address = ParseAddress(listen);
    if (!address) throw std::runtime_error("--listen takes HOST:PORT");
    if (options.service.dataFolder.empty()) throw std::runtime_error("--data-dir is required");
    if (options.service.assetsFolder.empty()) options.service.assetsFolder = device::FindAssetsFolder();
    options.host = address->host;
    options.port = address->port;
    const rlim_t descriptors = AllowManyConnections();
    options.service.tally = &std::cout;
    // Otherwise a write to a connection that its peer has closed could end the process; now it
    // fails with an error.
    std::signal(SIGPIPE, SIG_IGN);
    // Likewise, a write past the file size limit fails instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);

    // Blocked before the server starts its threads, so that only the wait below receives them. SIGUSR1 asks for the
    // tally so far.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGUSR1}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const Server server(options);
    const Rate allowance = options.service.limits.requests;
    std::cout << "Listening on " << server.Url() << std::endl;
    std::cout << "Open files allowed: " << descriptors << "; threads for the connections: " << server.ThreadCount()
              << "; requests allowed a connection: " << allowance.burst << " at once and " << allowance.perSecond
              << " a second" << std::endl;
    // SIGUSR1 prints the tally and waits again. SIGINT or SIGTERM leaves the loop, and the return
    // destroys the server, which commits its waiting writes.
    for (int received = 0; sigwait(&signals, &received) == 0 && received == SIGUSR1;) {
        std::cout << server.Tally() << std::endl;
    }
}

Store OpenExisting(std::filesystem::path dataFolder) {
    if (dataFolder.empty()) dataFolder = ".";
    // A mistyped folder is reported here, before a Store is made on it.
    if (!std::filesystem::exists(Store::FileIn(dataFolder))) {
        throw std::runtime_error("no database in " + dataFolder.string() + "; name its folder with --data-dir");
    }
    return Store(dataFolder);
}

int Run(int argc, char** argv) {
    ServerOptions options;
    std::string listen = "127.0.0.1:7420";
    std::string path;
    std::string value;

    CLI::App app("Serves Goldwall's time, accounts, database and chat.");
    // Falling through lets --data-dir stand after get or set too. Subcommands copy this setting
    // when they are added, so it comes first. With no subcommand the program serves.
    app.fallthrough()->require_subcommand(0, 1);
    app.add_option("--data-dir", options.service.dataFolder, "The database's folder (for get and set, by default .)");
    app.add_option("--assets", options.service.assetsFolder, "The game's assets folder, if it is not found by itself");
    app.add_option("--listen", listen, "HOST:PORT")->capture_default_str();
    CLI::Option* certificate = app.add_option("--cert", options.certificate, "Certificate chain (PEM), for TLS");
    CLI::Option* key = app.add_option("--key", options.privateKey, "Its private key (PEM)");
    // Each option needs the other: --cert without --key, or the reverse, stops at parsing.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    CLI::App* get = app.add_subcommand("get", "Print a node of the tree");
    get->add_option("PATH", path, "Keys joined by /")->required();
    CLI::App* set = app.add_subcommand("set", "Replace a node of the tree; null removes it");
    set->add_option("PATH", path, "Keys joined by /")->required();
    set->add_option("JSON", value, "The new value")->required();
    // Returns from Run on a bad command line or --help, with the exit code that CLI11 chooses.
    CLI11_PARSE(app, argc, argv);

    if (*get) {
        std::cout << Json::parse(OpenExisting(options.service.dataFolder).Get(path)).dump(2) << '\n';
    } else if (*set) {
        OpenExisting(options.service.dataFolder).Set(path, value);
    } else {
        Serve(options, listen);
    }
    return 0;
}

}  // namespace
}  // namespace gw::server

int main(int argc, char** argv) {
    try {
        return gw::server::Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "goldwall-server: " << error.what() << '\n';
        return 1;
    }
}
