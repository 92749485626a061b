# Test classes run as several CTest entries, so that each entry stays well under its limit
# (TIMEOUT 600) on two busy processors and each function under Qt Test's own limit per
# function. ZUL_TEST_SPLIT_<class> lists its parts: "<group>=<function>,..." is the entry
# <class>:<group>; "<function>/<n>" splits that function's data rows into the entries
# <class>:<function><k>of<n>, each taking every n-th row. <class>:rest runs every function no
# part names (a new function lands there) and <class>:check fails unless the parts name
# functions that exist and the entries together run each function and row once.
set(ZUL_TEST_SPLIT_tst_backuprestore
    "lock=zulStartedByQuillonFindsTheLockFree,zulStartedDuringARestore,anotherAccountCannotHoldTheLock,lockHeldWithoutQuillonIsToldSo,waitBoxFindsTheHolderOffTheGuiThread,zulDuringARestoreWhateverNamesChange,lockHolderOfAnotherAccountIsUnknown,waitBoxSeesQuillonEnd,unusableLockLeavesACutOffRestore,zulStartedAgainDoesNotWaitForItsStarter,zulInACopyTakenDuringARestoreWaits"
    "datafolder=backupChangeRecoveryRestart,dataFolderIsMadeOwnerOnlyOnce,dataFolderThatCannotBeMadeOwnerOnlyIsTold,readOnlyDataFolderIsToldAndRead,halfRestoredDataIsTold,workFolderOfOtherDataIsToldByZul"
    "outcome=outcomeIsShownBeforeTheLogin,everyEndOfARestoreIsTold,pendingOutcomeOutlivesARefusedStart,outcomeCutOffBeforeItsRenameIsTold")
set(ZUL_TEST_SPLIT_tst_quillon
    "killed=killedAtRandomMomentsLeavesOldOrNew,killedRestoreIsRolledBackAtTheNextStart,stopPointsBeforeAndAfterTheSwap,rollbackOnAFullMount"
    "names=nothingIsWrittenThroughALink,workFolderTakenByALinkMeanwhile,moveAcrossFileSystemsTakesNoLinkSwappedIn,rollbackNeverReachesThroughALinkedUserFolder,userFolderTakenByALinkDuringTheSwap,linkToAFolderGoesAsideAndItsFolderStays,restoreGuardedWhateverNamesChange,dataFolderReplacedMeanwhile,linkedDataFolderIsNamed,unusableNamesAreRefused,rollBackTakesEveryNameAsItIs,hostileArgumentsChangeNothing,userFolderMovedDuringTheSwapIsNeverToldRestored,workFolderRemovedDuringTheSwapIsTold,journalNotTheRestoresIsNotActedOn,doneJournalTheUserFolderDoesNotBearOut,workFolderOfOtherDataIsKept"
    "zul=restoresAndStartsZul,waitsForZulToEnd,givesUpWhenZulDoesNotEnd,refusalsAreHandedOnAndZulStartedAgain,refusalStartsZulOnceItHasEnded,copyOfTheProgramFolderWhileARestoreRuns,secondStartDuringARestore,restoreCutOffBeforeItWasToldIsTold")
set(ZUL_TEST_SPLIT_tst_restorematrix "promiseHolds/4")
set(ZUL_TEST_SPLIT_tst_captionsxvfb "everyPage/3")
set(ZUL_TEST_SPLIT_tst_linkedtree "entryAsALink/4")
