/*
 * Sends a GET and hands the callback a text response, for failures as well as successes.
 */
#include "utils/WebRequester.h"

namespace Utils::WebRequesterDetail {

void GetText(Engine::Net::IHttpClient& client, const std::string& url, std::function<void(WebResponse<std::string>)> callback) {
    client.Send(Engine::Net::HttpRequest::Get(url), [callback = std::move(callback)](Engine::Net::HttpResponse answer) {
        // Checked only once the answer arrives, so a null callback still sends the request.
        if (!callback) return;
        if (!answer.isSuccess()) return callback(Failure<std::string>(answer));
        WebResponse<std::string> response(answer.status);
        if (!answer.body.empty()) response.Value = std::move(answer.body);
        callback(std::move(response));
    });
}

}  // namespace Utils::WebRequesterDetail
