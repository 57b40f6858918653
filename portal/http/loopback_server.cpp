#include "portal/http/loopback_server.h"

#include <httplib.h>

#include <cstdio>
#include <mutex>
#include <set>

#include "portal/http/request_stream.h"
#include "portal/http/waiting_room.h"
#include "runtime/data/error.h"
#include "runtime/data/remoting_envelope.h"
#include "runtime/data/web_address.h"

namespace portal {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
// Only connections whose whole request has come reach a worker, which has it only while it works. Slow calls,
// such as uploads and sign-ups, take turns at their slow part: there are enough workers that those waiting
// for a turn leave some for quick calls.
constexpr std::size_t THREADS = 32;

constexpr const char* CONTENT_POLICY =
    "default-src 'none'; style-src 'self'; img-src 'self'; font-src 'self'; form-action 'self'; "
    "frame-ancestors 'none'; base-uri 'none'";

std::string originOf(const httplib::Request& request) {
    return "http://" + request.get_header_value("Host");
}

/// Looks at a request before its body is read.
int screen(const httplib::Request& request) {
    // Another site can point a name of its own at this machine; its pages then send that name.
    const bool plainHost = request.get_header_value("Host").find_first_of("/\\?#") == std::string::npos;
    if (!plainHost || !rt::isLoopbackAddress(originOf(request))) return Response::FORBIDDEN;
    if (request.method == "GET" || request.method == "HEAD") return Response::OK;
    if (request.method != "POST") return Response::BAD_REQUEST;

    // The library's limit on a body covers neither chunks nor what it inflates.
    if (!request.has_header("Content-Length") || request.has_header("Transfer-Encoding")) {
        return Response::LENGTH_REQUIRED;
    }
    if (request.has_header("Content-Encoding")) return Response::UNSUPPORTED_MEDIA_TYPE;

    // Browsers say where a post comes from. The desktop game does not, but no form can send its type.
    const bool trusted = request.has_header("Origin")
                             ? request.get_header_value("Origin") == originOf(request)
                             : request.get_header_value("Content-Type") == rt::REMOTING_CONTENT_TYPE;
    return trusted ? Response::OK : Response::FORBIDDEN;
}

void respond(const LoopbackServer::Handler& handler, const httplib::Request& request,
             httplib::Response& out) {
    Response response;
    try {
        response = handler({request.method == "POST", originOf(request), request.path, request.params,
                            request.get_header_value("Accept-Language"), request.body});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "local portal: %s\n", error.what());
        response = {Response::SERVER_ERROR, "text/plain", error.what()};
    }
    out.status = response.status;
    out.set_content(response.body, response.contentType);
    out.set_header("Content-Security-Policy", CONTENT_POLICY);
}

/// Runs each task on the thread that hands it over.
class AtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

}  // namespace

/// The library's server gives each connection a worker at once, and that worker waits for its request: a few
/// connections that sent nothing, or sent a byte now and then, held them all. This one keeps a connection in
/// a waiting room until its whole request has come, answers that one request, and hangs up on those that are
/// open when it stops.
class LoopbackServer::Listener : public httplib::Server {
public:
    explicit Listener(std::chrono::milliseconds patience)
        : room_(std::make_unique<WaitingRoom>(
              patience, MAX_BODY_SIZE, [this](int connection, std::string request) {
                  workers_.enqueue([this, connection, request = std::move(request)]() mutable {
                      serveConnection(connection, std::move(request));
                  });
              })) {
        new_task_queue = [] { return new AtOnce; };
    }

    ~Listener() override {
        room_.reset();
        workers_.shutdown();
    }

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// The library allows five waiting connections; one more would have to try again a second later.
    void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

    /// Ends `listen_after_bind`, even one that has yet to begin. The socket is the caller's to close.
    socket_t hangUp() {
        const std::lock_guard lock(mutex_);
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        shutdown(listening, SHUT_RDWR);
        for (const socket_t connection : connections_) shutdown(connection, SHUT_RDWR);
        return listening;
    }

private:
    /// Runs on the thread that accepts connections.
    bool process_and_close_socket(socket_t connection) override {
        room_->admit(connection);
        return true;
    }

    void serveConnection(socket_t connection, std::string request) {
        std::unique_lock lock(mutex_);
        if (svr_sock_ != INVALID_SOCKET) {
            connections_.insert(connection);
            lock.unlock();
            RequestStream stream(connection, std::move(request), std::chrono::seconds(write_timeout_sec_));
            serve(stream);
            lock.lock();
            connections_.erase(connection);
        }
        // A browser that the game has started meanwhile may hold a copy of the descriptor.
        shutdown(connection, SHUT_RDWR);
        close(connection);
    }

    bool serve(httplib::Stream& stream) {
        bool closed = false;
        return process_request(stream, true, closed, [](httplib::Request& request) {
            // Within one machine, parts of files and compression only cost time.
            request.ranges.clear();
            request.headers.erase("Accept-Encoding");
            // The waiting room has told the client to go on, and has the body already.
            request.headers.erase("Expect");
        });
    }

    std::mutex mutex_;
    std::set<socket_t> connections_;
    httplib::ThreadPool workers_{THREADS};
    std::unique_ptr<WaitingRoom> room_;
};

LoopbackServer::LoopbackServer(int port, const std::filesystem::path& staticFolder, Handler handler,
                               std::chrono::milliseconds patience)
    : listener_(std::make_unique<Listener>(patience)) {
    Listener& server = *listener_;
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(MAX_BODY_SIZE);
    // The default would let two portals share a port, each getting some of the requests.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // Portal links carry the session id in their query, so no other site may learn a page's address.
    server.set_default_headers({{"Referrer-Policy", "same-origin"},
                                {"X-Content-Type-Options", "nosniff"},
                                {"Cache-Control", "no-cache"}});

    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const int status = screen(request);
        if (status == Response::OK) return Listener::HandlerResponse::Unhandled;
        response.status = status;
        return Listener::HandlerResponse::Handled;
    });
    const httplib::Server::Handler route = std::bind_front(respond, std::move(handler));
    server.Get(".*", route).Post(".*", route);

    if (!staticFolder.empty() && !server.set_mount_point("/", staticFolder)) {
        throw rt::Error(staticFolder.string() + " is not a folder");
    }
    // The library knows the web's usual types, WebAssembly among them, and calls everything else text.
    for (const char* extension : {"dat", "data", "bundle"}) {
        server.set_file_extension_and_mimetype_mapping(extension, "application/octet-stream");
    }

    port_ = port == 0 ? server.bind_to_any_port(LOOPBACK) : server.bind_to_port(LOOPBACK, port) ? port : -1;
    if (port_ < 0) throw rt::Error("port " + std::to_string(port) + " is not free");
    server.widenBacklog();
    thread_ = std::thread([&server] { server.listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
    const socket_t listening = listener_->hangUp();
    thread_.join();
    close(listening);
}

}  // namespace portal
