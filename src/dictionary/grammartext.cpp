/*
 * Builds a fixed summary of grammar topics and hands it to the context's reader model.
 * GrammarLines is the one source of the wording, GrammarText joins its lines with CR LF, and
 * ShowGrammarText stores title and text before it asks for the READER. The two local helpers keep
 * the items of a topic in one column, so a change of width in one needs the same change in the
 * other.
 */
#include "grammartext.h"

#include "platform/vbtext.h"
#include "suite/appcontext.h"

namespace {
// A topic's heading with ":-" about the 15th column; its further lines indented to match.
QString topic(const char* heading, const char* items) {
    // Read as Latin-1, one character for each byte, so a letter outside plain ASCII typed into
    // these literals could show as several wrong ones and shift the column.
    QString h = QString::fromLatin1(heading);
    // "Nouns" gets 8 blanks, so ":-" takes columns 14 and 15 and the items start at column 16. A
    // heading of 13 characters or more is kept whole, so "Formation of words" (18) pushes its own
    // items further right.
    if (h.size() < 13) h = h.leftJustified(13, u' ');
    return h + QStringLiteral(":-") + QString::fromLatin1(items);
}
// 15 blanks are the 13 of a padded heading and the 2 of ":-", which puts the items at column 16
// too.
QString more(const char* items) { return QString(15, u' ') + QString::fromLatin1(items); }
} // namespace

// Each entry is one line of the text. A line made by more() carries no heading, so it must stay
// right under its topic; a long line split into two literals inside one call is still one line.
QStringList GrammarLines() {
    return {
        topic("Parts of speech", "Noun/Adjective/Pronoun/Verb/Adverb/Preposition/Conjunction/Interjection"),
        topic("Nouns", "Proper/Common/Collective/Abstract/Countable/Uncountable/Singular/Plural/Apposition;"),
        more("Gender(Masculine/Feminine/Common/Neuter/Personified); Case(Subjective or Nominative/"
             "Objective or Accusative/Direct and Indirect Object/Possessive or Genitive)"),
        topic("Adjectives", "Quality(Descriptive)/Quantity/Number/Definite and Indefinite Numeral/"),
        more("Distributive/Demonstrative/Interrogative/Emphasizing/Exclamatory/Degrees of Comparison;"),
        more("Articles: a, an (Indefinite) / the (Definite)"),
        topic("Pronouns", "Personal(Nominative/Possessive/Accusative)/Improper/Reflexive/Emphatic/"),
        more("Demonstrative/Indefinite/Distributive/Relative/Compound Relative/Antecedent/Interrogative"),
        topic("Verbs", "Transitive/Intransitive/Cognate Object/Adverbial Object/Predication/"),
        more("Active Voice/Passive Voice/Moods/Tenses/Infinitive/Participle/Gerund/Auxiliaries/"),
        more("Conjugation/Non-finites; Adverbial questions: How/How much/How far; Time/Frequency/"),
        more("Place/Manner/Degree/Affirmation and Negation/Interrogative/Relative/Degrees of Comparison"),
        topic("Adverbs", "Time/Frequency/Place/Manner/Degree or Quantity/Affirmation and Negation/Reason"),
        topic("Preposition", "Simple/Compound/Phrase/Participial; Relations: Place/Time/Agency/Manner/"),
        more("Cause(Reason)/Possession/Measure/Contrast/Inference/Others"),
        topic("Conjunction", "Pairs/Correlatives/Compound; Co-ordinating(Cumulative/Adversative/Disjunctive);"),
        more("Subordinating(Time/Cause/Purpose/Result/Condition/Concession/Comparison)"),
        topic("Interjection", "A word that expresses a sudden feeling or emotion."),
        more("Hurrah!/Alas!/Oh!/Ah!/Hello!/Bravo!/Hush!/Oops!/Well done!"),
        QStringLiteral("*") + QString(64, u'-') + QStringLiteral("*"),
        topic("Sentences", "Subject/Predicate; Declarative/Interrogative/Imperative/Exclamatory;"),
        more("Simple/Compound/Complex; Transformation/Synthesis/Sequence of Tenses/Direct and Indirect Speech"),
        topic("Phrase/Clause", "Adjective Phrase and Clause/Adverb Phrase and Clause/Noun Phrase and Clause"),
        topic("Idioms", "Verb with Preposition/Verb with Adverb/Metaphor;"),
        more("to give up/to look after/to break the ice/a piece of cake/once in a blue moon"),
        topic("Punctuation", "Full stop(.)/Comma(,)/Semicolon(;)/Colon(:)/Question mark(?)/"),
        more("Exclamation mark(!)/Apostrophe(')/Hyphen(-)/Dash(--)/Quotation marks(\"\")/Brackets(())"),
        topic("Capital Letters", "First word of a sentence/Proper nouns/The pronoun I/Titles/"),
        more("Days, months and festivals/First word of a line of poetry/First word of a quotation"),
        topic("Spelling Rules", "Final consonant/Final e/Final y/ie or ei"),
        topic("Formation of words", "Compound words/Primary derivatives/Secondary derivatives;"),
        more("Prefixes and Suffixes: English/Latin/Greek;"),
        more("Roots: Latin/Greek"),
        topic("Figures of speech", "Based on resemblance: Simile/Metaphor/Personification/Apostrophe;"),
        more("Based on contrast: Antithesis/Epigram/Oxymoron; Based on association: Metonymy/Synecdoche;"),
        more("Based on construction: Climax/Anticlimax; Others: Hyperbole/Irony/Pun/Alliteration"),
        topic("Structures", "Verb patterns P1/P2/P3/P4/P5/P6/P7/P8/P9/P10/P11/P12/P13/P14/P15/P16/P17/"),
        more("P18/P19/P20; Question tags/Short answers"),
        topic("Composition", "Paragraph/Story/Reproduction/Letter/Comprehension/Precis/Expansion/Essay/"),
        more("Autobiography/Dialogue/Appreciation of Poetry/Paraphrasing"),
    };
}

// The last line gets its CR LF as well, and ShowGrammarText counts on that when it cuts two
// characters.
QString GrammarText() {
    QString text;
    for (const QString& line : GrammarLines()) text += line + QStringLiteral("\r\n");
    return text;
}

void ShowGrammarText(AppContext& ctx, plat::Opener opener) {
    ReaderModel& reader = ctx.reader();
    // Trailing blanks go; the last line's CR LF stays.
    QString text = GrammarText();
    // Takes off exactly the last CR LF, so that blanks ending the last line stand at the very end,
    // where the trim can reach them. Another line ending in GrammarText needs another count here.
    text.chop(2);
    reader.setTitle(kGrammarTitle);
    reader.setText(plat::rtrimBlanks(text) + QStringLiteral("\r\n"));
    // Asked for last, when title and text are already in the model for whatever answers the
    // request.
    ctx.request(opener, AppContext::Application::Reader);
}
