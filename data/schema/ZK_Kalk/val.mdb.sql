-- Delivered so that the backup's seventeen files are all there from the first
-- start; the tables come with the module that keeps its data here.
PRAGMA user_version = 1;
