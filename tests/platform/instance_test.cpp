/*
 * A lock kept in a folder lets only one SingleInstance hold it at a time. A second holder is
 * refused while the first still exists. A lock file left behind by a process that no longer runs
 * does not block.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include "TestKit.h"
#include "platform/SingleInstance.h"

TEST(SingleInstance, SecondInstanceIsRefusedUntilTheFirstEnds) {
    TestEnv env;
    {
        SingleInstance first(env.Path("run"));
        // The first instance keeps the lock until it leaves this scope, and then the third
        // instance gets it.
        ASSERT_TRUE(first.TryAcquire());
        SingleInstance second(env.Path("run"));
        EXPECT_FALSE(second.TryAcquire());
    }
    SingleInstance third(env.Path("run"));
    EXPECT_TRUE(third.TryAcquire());
}

TEST(SingleInstance, StaleLockAfterACrashDoesNotBlock) {
    TestEnv env;
    // A lock left by a process that no longer runs (pid far above any live one).
    env.WriteFile("run/zev-edit.lock", "999999\n" + QCoreApplication::applicationName().toUtf8() +
                                           "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    SingleInstance next(env.Path("run"));
    EXPECT_TRUE(next.TryAcquire());
}
