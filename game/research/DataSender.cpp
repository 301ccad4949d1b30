#include "DataSender.h"

#include "engine/core/Log.h"
#include "engine/sql/SqlConnection.h"
#include "game/common/ArrayUtils.h"

#include <exception>
#include <unordered_set>

namespace
{
constexpr const char* INSERT_WORDMEMORY =
    "INSERT INTO WordMemoryData VALUES (@GUID,@ParticipantID,@Language,@WordPool,@WordsShown,@SelectedWords,"
    "@FalseMemoryWords,@Accuracy,@ResponseTime,@AverageAccuracy,@AverageResponseTime,@WordDisplayRate,"
    "@Cheats)";
constexpr const char* INSERT_CARDMATCHING =
    "INSERT INTO CardMatchingData VALUES (@GUID,@ParticipantID,@Language,@GridSize,@TimeSpent,@Accuracy,"
    "@NumOfTurns,@NumOfCardsToMatch,@Theme,@Turns)";

// Every identifier of the list once, in the order of first appearance. Lists hold more than one when the
// profile was reset and a new installation identifier made; each one's earlier rows must go.
template <class Packet> std::vector<std::string> DistinctGUIDs(const std::vector<Packet>& inPackets)
{
    std::vector<std::string> guids;
    std::unordered_set<std::string> seen;
    for (const Packet& packet : inPackets)
    {
        if (seen.insert(packet.GUID).second)
        {
            guids.push_back(packet.GUID);
        }
    }
    return guids;
}

// NaN averages (no history yet) become NULL in SqlParameter::Float.
std::vector<SqlParameter> InsertParameters(const MemoryListPacket& inPacket)
{
    return {SqlParameter::Text("@GUID", inPacket.GUID),
            SqlParameter::Text("@ParticipantID", inPacket.ParticipantID),
            SqlParameter::Text("@Language", inPacket.Language),
            SqlParameter::Text("@WordPool", ArrayUtils::ConvertToString(inPacket.WordPool)),
            SqlParameter::Text("@WordsShown", ArrayUtils::ConvertToString(inPacket.WordsShown)),
            SqlParameter::Text("@SelectedWords", ArrayUtils::ConvertToString(inPacket.SelectedWords)),
            SqlParameter::Text("@FalseMemoryWords", ArrayUtils::ConvertToString(inPacket.FalseMemoryWords)),
            SqlParameter::Float("@Accuracy", inPacket.Accuracy),
            SqlParameter::Float("@ResponseTime", inPacket.ResponseTime),
            SqlParameter::Float("@AverageAccuracy", inPacket.AverageAccuracy),
            SqlParameter::Float("@AverageResponseTime", inPacket.AverageResponseTime),
            SqlParameter::Float("@WordDisplayRate", inPacket.WordDisplayRate),
            SqlParameter::Bool("@Cheats", inPacket.Cheats)};
}

std::vector<SqlParameter> InsertParameters(const MatchingPacket& inPacket)
{
    return {SqlParameter::Text("@GUID", inPacket.GUID),
            SqlParameter::Text("@ParticipantID", inPacket.ParticipantID),
            SqlParameter::Text("@Language", inPacket.Language),
            SqlParameter::Text("@GridSize", inPacket.GridSize),
            SqlParameter::Float("@TimeSpent", inPacket.TimeSpent),
            SqlParameter::Float("@Accuracy", inPacket.Accuracy),
            SqlParameter::Int("@NumOfTurns", inPacket.NumOfTurns),
            SqlParameter::Int("@NumOfCardsToMatch", inPacket.NumOfCardsToMatch),
            SqlParameter::Text("@Theme", inPacket.Theme),
            SqlParameter::Text("@Turns", inPacket.ConvertTurnsToString())};
}
} // namespace

bool DataSender::SendDataToDatabase(const DeploymentSettings& inSettings,
                                    const std::vector<MemoryListPacket>& inMemoryListPackets,
                                    const std::vector<MatchingPacket>& inMatchingPackets,
                                    std::string& outError)
{
    FailedToSendData = false;
    try
    {
        outError = Send(inSettings, inMemoryListPackets, inMatchingPackets);
    }
    catch (const std::exception& error)
    {
        // An exception must not leave the worker thread, and the failure must still be reported.
        outError = error.what();
    }
    if (outError.empty())
    {
        Log::Info("Data sent successfully");
        return true;
    }
    FailedToSendData = true;
    Log::Error("Data upload failed: " + outError);
    Log::Info("Data will be sent on next application open");
    return false;
}

std::string DataSender::Send(const DeploymentSettings& inSettings,
                             const std::vector<MemoryListPacket>& inMemoryListPackets,
                             const std::vector<MatchingPacket>& inMatchingPackets)
{
    if (inMemoryListPackets.empty() && inMatchingPackets.empty())
    {
        return "";
    }
    if (!inSettings.IsUsable())
    {
        return inSettings.Problem();
    }
    SqlConnectionSettings settings = inSettings.Connection();
    settings.StatementTimeoutSeconds = COMMAND_TIMEOUT;
    SqlConnection connection;
    std::string error;
    if (!connection.Open(settings, error))
    {
        return error;
    }
    error = WriteRows(connection, inMemoryListPackets, inMatchingPackets);
    if (!error.empty() && connection.IsOpen())
    {
        // Should the rollback not get through, closing the connection makes the server roll back.
        connection.Rollback();
    }
    return error;
}

std::string DataSender::WriteRows(SqlConnection& ioConnection,
                                  const std::vector<MemoryListPacket>& inMemoryListPackets,
                                  const std::vector<MatchingPacket>& inMatchingPackets)
{
    // With XACT_ABORT the server itself ends the transaction on an error, whatever reaches the client.
    for (const char* setUp : {"SET XACT_ABORT ON", "BEGIN TRANSACTION"})
    {
        if (std::string error = Run(ioConnection, setUp); !error.empty())
        {
            return error;
        }
    }
    for (const std::string& guid : DistinctGUIDs(inMemoryListPackets))
    {
        if (std::string error =
                RemovePreviousData(ioConnection, TABLE_NAME_WORDMEMORY, COLUM_TO_COMPARE, guid);
            !error.empty())
        {
            return error;
        }
    }
    for (const std::string& guid : DistinctGUIDs(inMatchingPackets))
    {
        if (std::string error =
                RemovePreviousData(ioConnection, TABLE_NAME_CARDMATCHING, COLUM_TO_COMPARE, guid);
            !error.empty())
        {
            return error;
        }
    }
    for (const MemoryListPacket& packet : inMemoryListPackets)
    {
        if (std::string error = Run(ioConnection, INSERT_WORDMEMORY, InsertParameters(packet));
            !error.empty())
        {
            return error;
        }
    }
    for (const MatchingPacket& packet : inMatchingPackets)
    {
        if (std::string error = Run(ioConnection, INSERT_CARDMATCHING, InsertParameters(packet));
            !error.empty())
        {
            return error;
        }
    }
    return Run(ioConnection, "COMMIT TRANSACTION");
}

std::string DataSender::RemovePreviousData(SqlConnection& ioConnection, const std::string& inTableName,
                                           const std::string& inColumnName,
                                           const std::string& inDataToCompare)
{
    // The names are this class's constants; the value is bound, never pasted into the text.
    const std::string parameter = "@" + inColumnName;
    return Run(ioConnection, "DELETE FROM " + inTableName + " WHERE " + inColumnName + " = " + parameter,
               {SqlParameter::Text(parameter, inDataToCompare)});
}

std::string DataSender::Run(SqlConnection& ioConnection, std::string_view inSql,
                            const std::vector<SqlParameter>& inParameters)
{
    const SqlResult result = ioConnection.Execute(inSql, inParameters);
    if (result)
    {
        return "";
    }
    // The statement's text names no values, since they are all bound.
    const std::string statement(inSql.substr(0, inSql.find(" (")));
    if (result.TimedOut)
    {
        return statement + " took longer than " + std::to_string(COMMAND_TIMEOUT) + " s: " + result.Error;
    }
    return statement + " failed: " + result.Error;
}
