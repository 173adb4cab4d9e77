// Runs the analytics backend until SIGINT or SIGTERM. The settings file (default
// "analytics-server.json" beside the working folder) gives the host, port, database file and
// remote configuration; without one the defaults serve 127.0.0.1:8085.
#include "analytics/backend/server/AnalyticsBackendServer.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

int main(int argc, char** argv) {
    using Analytics::Backend::Server::AnalyticsBackendServer;
    using Analytics::Backend::Server::BackendServerSettings;
    try {
        const std::filesystem::path file = argc > 1 ? argv[1] : "analytics-server.json";
        const BackendServerSettings settings =
            argc > 1 || std::filesystem::exists(file) ? BackendServerSettings::Load(file) : BackendServerSettings{};

        // The signals are taken by this thread alone, so the server's threads never see them.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        AnalyticsBackendServer server(settings);
        const int port = server.Start();
        std::printf("[AnalyticsBackendServer] Listening on %s:%d, storing into %s\n", settings.Host.c_str(), port,
                    settings.Database.string().c_str());
        std::fflush(stdout);
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
