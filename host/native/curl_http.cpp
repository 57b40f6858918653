/*
 * Drives HTTP requests through one libcurl multi handle. Each `send` creates a `Transfer`, which
 * owns an easy handle and starts at once. `poll` lets libcurl move data, passes ended exchanges to
 * `complete`, checks the time of every transfer, then takes the finished ones out of the map and
 * calls back. A request that cannot start is only marked as finished, so its error also arrives
 * through `poll`, not from inside `send`. The multi handle must outlive the transfers, as each
 * detaches itself when destroyed.
 */
#include "host/native/curl_http.h"

#include <curl/curl.h>

#include <utility>
#include <vector>

#include "runtime/data/error.h"
#include "runtime/data/settings.h"
#include "runtime/data/text.h"
#include "runtime/data/web_address.h"

namespace host {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int MAX_REDIRECTS = 5;
// A server that drips bytes never stalls, so the whole exchange is bounded by the time-out too. Each of these
// that moves buys a millisecond more, so that a large download over a slow line may still finish.
constexpr curl_off_t BYTES_PER_MILLISECOND = 32;
constexpr int WAIT_STEP_MILLISECONDS = 20;

}  // namespace

/// One request, through all its redirects.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, rt::HttpRequest request, std::function<void(rt::HttpReply)> done)
        : multi_(multi), request_(std::move(request)), done_(std::move(done)) {
        start();
    }

    ~Transfer() {
        // Detached before it is freed. The header list goes last, because the easy handle only
        // points to it.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    bool finished() const { return finished_; }
    void deliver() { done_(std::move(reply_)); }

    void checkTime() {
        const curl_off_t moved =
            info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T) + info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
        const Clock::time_point now = Clock::now();
        // Any change counts as progress, even a smaller total after a redirect has begun a new
        // transfer.
        if (std::exchange(bytesMoved_, moved) != moved) lastProgress_ = now;
        // `complete` may have finished it earlier in the same `poll`; a reply that is already here
        // must not become a time-out.
        if (finished_) return;
        if (now - lastProgress_ > timeout_) return fail("the connection timed out");
        // With a time-out of 30 s, an exchange that has moved 3,200,000 bytes may last 130 s.
        if (now - started_ > timeout_ + std::chrono::milliseconds(moved / BYTES_PER_MILLISECOND)) {
            fail("the reply came too slowly");
        }
    }

    void complete(CURLcode result) {
        // Comes from `receive`, which accepts nothing more once the reply would pass the limit.
        if (result == CURLE_WRITE_ERROR) return fail("the reply is too large");
        if (result != CURLE_OK) return fail(curl_easy_strerror(result));
        const long status = info<long>(CURLINFO_RESPONSE_CODE);
        // Looked at before the status, or a 302 would end as an error below. The address is copied
        // into a string for the call, since `start` resets the handle that owns it.
        if (const char* target = info<char*>(CURLINFO_REDIRECT_URL)) return redirect(target, status);
        if (status / 100 != 2) return fail("HTTP status " + std::to_string(status));
        finished_ = true;
    }

private:
    template <class T>
    T info(CURLINFO what) const {
        T value{};
        // `T` must be the type that libcurl defines for `what`, because the call writes through an
        // untyped pointer.
        curl_easy_getinfo(easy_, what, &value);
        return value;
    }

    void start() {
        if (!rt::isWebAddress(request_.url)) return fail("not an http or https address");
        // Runs again for each redirect. The reset drops the options of the previous hop, its body
        // among them, so all are set anew.
        curl_easy_reset(easy_);
        curl_easy_setopt(easy_, CURLOPT_URL, rt::replaceAll(request_.url, " ", "%20").c_str());
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Otherwise cancelling waits for a slow name lookup to end, and the game with it.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy_, CURLOPT_USERAGENT, "Fernquill");
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &reply_.body);
        // Leads `poll` from a libcurl message back to this object, which must therefore stay at
        // its address; the map holds it by pointer.
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        if (rt::isLoopbackAddress(request_.url)) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
        if (request_.body) attachBody(*request_.body);
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) fail("the request could not be started");
    }

    void attachBody(const rt::Bytes& body) {
        if (!headers_) {
            headers_ = curl_slist_append(headers_, ("Content-Type: " + request_.contentType).c_str());
            // A name with nothing after the colon removes that header. Otherwise libcurl may hold
            // back a larger body until the server agrees to take it.
            headers_ = curl_slist_append(headers_, "Expect:");
        }
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        // Given explicitly, because a body may contain zero bytes. libcurl does not copy the body,
        // so `request_.body` has to stay unchanged while the transfer runs.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // Given a null pointer, libcurl would read the body from the standard input.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body.empty() ? "" : rt::asText(body).data());
    }

    // Followed here rather than by libcurl, so that each address is vetted before it is contacted.
    void redirect(const std::string& target, long status) {
        // Counted before the comparison: five redirects are followed, the sixth fails.
        if (++redirects_ > MAX_REDIRECTS) return fail("too many redirects");
        const bool weakens = rt::isSecureAddress(request_.url) && !rt::isSecureAddress(target);
        if (weakens || (request_.allowRedirect && !request_.allowRedirect(target))) {
            return fail("a redirect was refused");
        }
        // A handle that is still attached cannot be added again by `start`.
        curl_multi_remove_handle(multi_, easy_);
        request_.url = target;
        // These two statuses ask for the same request again, body included; after any other, the
        // next hop is a plain GET.
        if (status != 307 && status != 308) request_.body.reset();
        reply_.body.clear();
        lastProgress_ = Clock::now();
        start();
    }

    void fail(std::string error) {
        // Detached at once, so that libcurl does no more work on it before the error is delivered.
        // A partly received body is dropped.
        curl_multi_remove_handle(multi_, easy_);
        reply_ = {std::move(error), {}};
        finished_ = true;
    }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* destination) {
        rt::Bytes& body = *static_cast<rt::Bytes*>(destination);
        // The body never exceeds the limit, so the subtraction cannot wrap, whereas a sum might.
        if (size > MAX_REPLY_SIZE - body.size()) return 0;
        const rt::ByteView bytes = rt::asBytes({data, size});
        body.insert(body.end(), bytes.begin(), bytes.end());
        return size;
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    rt::HttpRequest request_;
    std::function<void(rt::HttpReply)> done_;
    rt::HttpReply reply_;
    bool finished_ = false;
    int redirects_ = 0;
    std::chrono::milliseconds timeout_ = rt::settings().httpTimeout;
    // Redirects and all, the exchange has one deadline.
    Clock::time_point started_ = Clock::now();
    Clock::time_point lastProgress_ = started_;
    curl_off_t bytesMoved_ = 0;
};

CurlHttp::CurlHttp() {
    multi_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi_) throw rt::Error("libcurl could not be started");
}

CurlHttp::~CurlHttp() {
    // Dropping a callback can end subscriptions that call `cancel`.
    while (pending()) cancel(transfers_.begin()->first);
    curl_multi_cleanup(multi_);
}

rt::Http::RequestId CurlHttp::send(rt::HttpRequest request, std::function<void(rt::HttpReply)> done) {
    transfers_[++lastId_] = std::make_unique<Transfer>(multi_, std::move(request), std::move(done));
    return lastId_;
}

void CurlHttp::cancel(RequestId request) {
    // The entry leaves the map before the transfer is destroyed, so a nested `cancel` finds the
    // map in order. An unknown id does nothing.
    transfers_.extract(request);
}

bool CurlHttp::poll() {
    if (!pending()) return false;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value, since the message does not outlive the removal of its
        // handle, which `complete` may cause.
        transfer->complete(message->data.result);
    }

    std::vector<RequestId> finished;
    for (const auto& [id, transfer] : transfers_) {
        transfer->checkTime();
        if (transfer->finished()) finished.push_back(id);
    }
    // By id, because each callback may send or cancel others.
    for (const RequestId id : finished) {
        // Finds nothing if an earlier callback has cancelled this request. Otherwise `entry` keeps
        // the transfer alive while its callback runs.
        if (const auto entry = transfers_.extract(id)) entry.mapped()->deliver();
    }
    return !finished.empty();
}

bool CurlHttp::wait(std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    while (!poll()) {
        if (!pending() || Clock::now() >= deadline) return false;
        // Returns early when a socket is ready; the short step keeps the time checks going on a
        // silent connection.
        curl_multi_poll(multi_, nullptr, 0, WAIT_STEP_MILLISECONDS, nullptr);
    }
    return true;
}

}  // namespace host
