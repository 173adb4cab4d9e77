#pragma once

#include <memory>
#include <string>

#include "tools/spreadsheet/SpreadsheetConnection.h"

namespace Plugins::Extensions::SpreadsheetUtil {

// Reads named tables of the spreadsheet document through a connection.
class Spreadsheet {
public:
    explicit Spreadsheet(std::shared_ptr<SpreadsheetConnection> connection) : _connection(std::move(connection)) {}

    // The step that asks for the table's text ("action" = "GetTableMapped", "type" = the name) and
    // hands it to onComplete, or an error text to onError; it ends when the request has.
    [[nodiscard]] std::shared_ptr<Tools::IFrameStep> GetTable(const std::string& name,
                                                               SpreadsheetConnection::Callback onComplete,
                                                               SpreadsheetConnection::Callback onError) {
        return _connection->Create({{"action", "GetTableMapped"}, {"type", name}}, std::move(onComplete),
                                   std::move(onError));
    }

private:
    std::shared_ptr<SpreadsheetConnection> _connection;
};

}  // namespace Plugins::Extensions::SpreadsheetUtil
