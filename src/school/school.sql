-- Vonkraam on a school's PostgreSQL server: the pupils' answers, and who may
-- read which of them.
--
-- Load it as a superuser (it makes two group roles) into the database the
-- school keeps for Vonkraam:
--
--     psql -v ON_ERROR_STOP=1 -d vonkraam -f /usr/share/vonkraam/school.sql
--
-- Loading it again is harmless: a database that is up to date stays as it
-- is, one made by an earlier version is brought up to date, and one made by a
-- later version is refused with nothing changed. Everything happens in one
-- transaction: a load that fails leaves the database as it was.
--
-- The program checks the version in vonkraam.schema_version before it sends
-- anything; it knows version 1.

\set ON_ERROR_STOP on
BEGIN;
-- A second load need not say that what it finds exists already.
SET LOCAL client_min_messages = warning;

DO $$
BEGIN
    -- Two administrators loading the script at once take turns.
    PERFORM pg_advisory_xact_lock(hashtext('vonkraam school.sql'));
    -- Roles belong to the whole server, so another database may have made
    -- them already.
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'vonkraam_pupils') THEN
        CREATE ROLE vonkraam_pupils NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'vonkraam_teachers') THEN
        CREATE ROLE vonkraam_teachers NOLOGIN;
    END IF;
END
$$;

CREATE SCHEMA IF NOT EXISTS vonkraam;
CREATE TABLE IF NOT EXISTS vonkraam.schema_version (
    version integer NOT NULL CHECK (version > 0),
    only_row boolean PRIMARY KEY DEFAULT true CHECK (only_row)
);

DO $$
DECLARE
    found integer;
BEGIN
    SELECT version INTO found FROM vonkraam.schema_version;
    IF found > 1 THEN
        RAISE EXCEPTION 'Deze databank hoort bij een nieuwere versie van Vonkraam (schema %); dit script kent versie 1. Er is niets veranderd.', found;
    END IF;

    found := coalesce(found, 0);

    IF found < 1 THEN
        -- Which teacher follows which pupil: filled by the administrator.
        CREATE TABLE vonkraam.teacher_pupils (
            teacher text NOT NULL,
            pupil text NOT NULL,
            PRIMARY KEY (teacher, pupil)
        );

        -- One row per judged answer. The pupil is the role that sent it: the
        -- column is filled by the server and cannot be given. The id is made
        -- on the pupil's machine and is unique among his own answers only, so
        -- that a resend is recognised (ON CONFLICT (pupil, id) DO NOTHING)
        -- and an id of someone else's can neither collide with his nor be
        -- found out through a collision. The drill session is known by the
        -- id its answers carry; the overview counts sessions from them, so
        -- the server keeps no table of sessions, and nothing but answers.
        CREATE TABLE vonkraam.answers (
            pupil text NOT NULL DEFAULT session_user,
            id uuid NOT NULL,
            session uuid NOT NULL,
            answered_at timestamptz NOT NULL,
            drill text NOT NULL CHECK (char_length(drill) BETWEEN 1 AND 64),
            topic integer NOT NULL,
            question_table text NOT NULL CHECK (char_length(question_table) <= 64),
            question text NOT NULL CHECK (char_length(question) <= 1000),
            correct boolean NOT NULL,
            first_answer boolean NOT NULL,
            received_at timestamptz NOT NULL DEFAULT now(),
            PRIMARY KEY (pupil, id)
        );

        -- The class overview: per pupil and drill, sessions, questions and
        -- right ones come from the first answers (a session's first answer
        -- to each question) and this index alone; the questions a class
        -- gets wrong from every wrong answer, and the second.
        CREATE INDEX answers_first_by_drill ON vonkraam.answers (pupil, drill, topic, session)
            INCLUDE (correct) WHERE first_answer;
        CREATE INDEX answers_wrong ON vonkraam.answers (pupil, drill, topic, question_table, question)
            INCLUDE (answered_at) WHERE NOT correct;

        ALTER TABLE vonkraam.answers ENABLE ROW LEVEL SECURITY;
        ALTER TABLE vonkraam.teacher_pupils ENABLE ROW LEVEL SECURITY;
        -- session_user, not current_user: SET ROLE to a group role does not
        -- make a pupil someone else.
        CREATE POLICY pupil_adds_own ON vonkraam.answers FOR INSERT TO vonkraam_pupils
            WITH CHECK (pupil = session_user);
        CREATE POLICY pupil_reads_own ON vonkraam.answers FOR SELECT TO vonkraam_pupils
            USING (pupil = session_user);
        -- The teacher's pupils as one array, looked up once per query, so that
        -- the indexes find their rows rather than every row being tested.
        CREATE POLICY teacher_reads_pupils ON vonkraam.answers FOR SELECT TO vonkraam_teachers
            USING (pupil = ANY (ARRAY(SELECT tp.pupil FROM vonkraam.teacher_pupils tp
                                      WHERE tp.teacher = session_user)));
        CREATE POLICY teacher_reads_own_links ON vonkraam.teacher_pupils FOR SELECT TO vonkraam_teachers
            USING (teacher = session_user);

        -- Nobody but the administrator updates or deletes anything.
        REVOKE ALL ON ALL TABLES IN SCHEMA vonkraam FROM PUBLIC;
        GRANT USAGE ON SCHEMA vonkraam TO vonkraam_pupils, vonkraam_teachers;
        GRANT SELECT ON vonkraam.schema_version TO vonkraam_pupils, vonkraam_teachers;
        GRANT SELECT ON vonkraam.answers TO vonkraam_pupils, vonkraam_teachers;
        GRANT INSERT (id, session, answered_at, drill, topic, question_table, question, correct, first_answer)
            ON vonkraam.answers TO vonkraam_pupils;
        GRANT SELECT ON vonkraam.teacher_pupils TO vonkraam_teachers;
    END IF;
    -- A later version adds its steps here (IF found < 2 THEN ... END IF;)
    -- and the version below.

    INSERT INTO vonkraam.schema_version (version) VALUES (1)
        ON CONFLICT (only_row) DO UPDATE SET version = excluded.version;
END
$$;

COMMIT;
