#pragma once

// How a "Send data" ended, as the participant is told.
enum class eShareDataOutcome
{
    // Every record of the files reached the database.
    Sent,
    // No answer from the database or the network, or a record file could not be read; tried again at the
    // next start.
    Failed,
    // The record files hold no records, and every round of this session is among them.
    NothingToSend,
    // The deployment settings name no database to send to; tried again at the next start.
    NotSetUp,
    // The records of the files were sent, but rounds of this session could not be saved, so they were not.
    SentSessionNotKept,
    // The files hold no records, and the rounds of this session could not be saved.
    NothingKept,
};
