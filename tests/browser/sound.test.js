// Real sound files through programs/Listen.cpp, in the page and in the window alike.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { EventEmitter, on, once } from 'node:events';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { test } from 'node:test';
import { AUTOPLAY, ROOT, newPage, serveProgram, startOtherSite, startProcess, startServer, toneFile } from './support.js';

const [FAKE, SPECTRUM, EXTRACT, FULL_ON] = ['modeFake', 'modeComputesPectrum', 'modeExtract', 'modeFullOn'];
const TONE_BAND = 12;
const TAG = Buffer.from('ID3\x03\0\0\0\0\0\x0fTIT2\0\0\0\x05\0\0\0Wars', 'latin1');
const SONG = Buffer.concat([TAG, readFileSync('/usr/share/games/asc/music/machine_wars.mp3')]);
const SONG_SECONDS = 291;
const LIMIT = { timeout: 120_000 };

/** A tone in the middle of TONE_BAND. */
const tone = (seconds) => toneFile((TONE_BAND * 11_025) / 64, seconds);

/** Resolves to the address at which a glimmora-server of its own serves that file. */
async function serve(t, name, content) {
    const folder = mkdtempSync(join(tmpdir(), 'glimmora-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    mkdirSync(join(folder, 'site'));
    writeFileSync(join(folder, 'site', name), content);
    const args = ['--site', join(folder, 'site'), '--data', join(folder, 'data'), '--port', '0'];
    return (await startProcess(t, 'build/native/bin/glimmora-server', args)) + name;
}

/** `until(condition)` resolves to the reports up to the next one that meets it, and `next(count)` to that many. */
function listener(lines) {
    const stream = on(lines, 'line');
    const until = async (condition) => {
        for (const reports = []; ; ) {
            const [line] = (await stream.next()).value;
            if (line.startsWith('{') && reports.push(JSON.parse(line)) && condition(reports.at(-1), reports.length))
                return reports;
        }
    };
    return { until, next: (count) => until((_, heard) => heard === count) };
}

function inWindow(t, shareKey) {
    const env = { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'none' };
    const child = spawn('build/checked/bin/glimmora-listen', ['--share-key', shareKey], { cwd: ROOT, env });
    t.after(() => child.kill('SIGKILL'));
    const errors = [];
    createInterface(child.stderr).on('line', (line) => errors.push(line));
    return { errors, ...listener(createInterface(child.stdout)) };
}

/** The page mounts itself and reports through the console, because running script in it would count as a gesture. */
async function inPage(t, shareKey, { args = [AUTOPLAY], prelude = '' } = {}) {
    const { url } = await startServer(t);
    const html = `<link rel="icon" href="data:,"><div id="stage" style="width: 200px; height: 100px"></div>
        <script src="${url}glimmora.js"></script>
        <script>${prelude}
        Glimmora.mount(stage, { build: 'listen', shareKey: '${shareKey}', onSoundBlocked: console.info });</script>`;
    const page = await newPage(t, { args });
    await serveProgram(page, 'listen');
    const lines = new EventEmitter();
    const blocked = [];
    page.on('console', (message) => {
        if (message.type() === 'info') blocked.push(message.text());
        else lines.emit('line', message.text());
    });
    const heard = listener(lines);
    const host = await startOtherSite(t, (_, response) => response.setHeader('Content-Type', 'text/html').end(html));
    await page.goto(host);
    return { page, blocked, errors: page.errors, ...heard };
}

/** The last reports of a mode, when little is left of the mode before. */
const settled = (reports, mode) => reports.filter((report) => report.mode === mode).slice(-8);

/** Left to themselves the bands and the envelope only fall, so a rise shows that sound is arriving. */
function assertMoving(reports, mode) {
    const own = settled(reports, mode);
    const rises = own.slice(1).filter(({ bands }, at) => bands.some((band, index) => band > own[at].bands[index]));
    assert.ok(rises.length >= 3, `${mode}: the bands rose ${rises.length} times`);
    assert.ok(own.every(({ bands }) => bands.every((band) => band >= 0 && band <= 1)));
}

for (const [place, listen] of [['window', inWindow], ['page', inPage]]) {
    test(`${place}: a song from the server moves the bands in every mode`, LIMIT, async (t) => {
        const { until } = await listen(t, await serve(t, 'machine wars.mp3', SONG));
        const reports = await until(({ mode }) => mode === FULL_ON);
        for (const mode of [FAKE, SPECTRUM, EXTRACT]) assertMoving(reports, mode);
        const { bands, duration, position, title, ends } = reports.at(-1);
        assert.deepEqual([bands[0], Math.round(duration / 1000), title, ends], [0.75, SONG_SECONDS, 'Wars', 0]);
        assert.ok(position > 2000);
    });

    test(`${place}: a tone lands in its band`, LIMIT, async (t) => {
        const { until } = await listen(t, await serve(t, 'tone.wav', tone(60)));
        const own = settled(await until(({ mode }) => mode === EXTRACT), SPECTRUM);
        const sums = own[0].bands.map((_, index) => own.reduce((sum, { bands }) => sum + bands[index], 0));
        assert.equal(sums.indexOf(Math.max(...sums)), TONE_BAND);
    });

    test(`${place}: short and long files play from memory, to their ends`, LIMIT, async (t) => {
        for (const seconds of [2, 5]) {
            const { until } = await listen(t, `memory ${await serve(t, 'tone.wav', tone(seconds))}`);
            const reports = await until(({ ends }) => ends > 0);
            assert.ok(Math.abs(reports.at(-1).position - seconds * 1000) < 50);
            assert.ok(reports.some(({ playing, decibel }) => playing && decibel > 0.3 && decibel < 4));
        }
    });

    test(`${place}: a song starts before it has all arrived, and ends when its stream dies`, LIMIT, async (t) => {
        const responses = [];
        const url = await startOtherSite(t, (_, response) => {
            response.setHeader('Access-Control-Allow-Origin', '*');
            if (responses.dead) return response.writeHead(404).end();
            const file = tone(60);
            response.writeHead(200, { 'Content-Length': file.length }).write(file.subarray(0, file.length / 6));
            responses.push(response);
        });
        const { until, errors } = await listen(t, `${url}song?client_id=secret`);
        await until(({ position }) => position > 500);
        responses.dead = true;
        responses.forEach((response) => response.destroy());
        await until(({ ends }) => ends > 0);
        while (!errors.some((line) => line.includes(`${url}song: `))) await until(() => true);
        assert.ok(!errors.splice(0).join().includes('secret'));
    });

    test(`${place}: what is no sound never plays and never ends`, LIMIT, async (t) => {
        const { until, next, errors } = await listen(t, await serve(t, 'text.mp3', 'No sound. '.repeat(1000)));
        const reports = await until(() => errors.some((line) => line.includes('text.mp3: ')));
        reports.push(...(await next(10)));
        assert.ok(reports.every(({ playing, ends }) => !playing && ends === 0));
        errors.length = 0;
    });
}

test('page: a song waits for the first click, and keeps its place over a pause', LIMIT, async (t) => {
    const { page, until, next, blocked } = await inPage(t, await serve(t, 'song.mp3', SONG), { args: [] });
    assert.ok((await next(30)).every(({ playing, ends }) => !playing && ends === 0));
    assert.deepEqual(blocked, ['true']);

    await page.mouse.click(50, 50);
    await until(({ position }) => position > 1000);
    assert.deepEqual(blocked, ['true', 'false']);

    await page.keyboard.press('P');
    await until(({ playing }) => !playing);
    await page.keyboard.press('P');
    assert.ok((await until(({ playing }) => playing)).at(-1).position > 1000);
    assert.equal((await next(10)).at(-1).ends, 0);
    assert.deepEqual(blocked, ['true', 'false']);
});

test('page: a pause before the song could start holds it, and the next starts it from its beginning', LIMIT, async (t) => {
    const { page, until, next } = await inPage(t, await serve(t, 'song.mp3', SONG), { args: [] });
    await next(2);
    // The key is the first gesture: sound may begin, but the song has been paused.
    await page.focus('canvas');
    await page.keyboard.press('P');
    assert.ok((await next(30)).every(({ playing, ends }) => !playing && ends === 0));

    await page.keyboard.press('P');
    assert.ok((await until(({ playing }) => playing)).at(-1).position < 1000);
    assert.ok((await until(({ position }) => position > 1000)).every(({ playing }) => playing));
});

test('page: a stream whose samples may not be read still plays and moves the bands', LIMIT, async (t) => {
    const { until, errors } = await inPage(t, await startOtherSite(t, (_, response) => response.end(SONG)));
    const reports = await until(({ mode }) => mode === EXTRACT);
    for (const mode of [FAKE, SPECTRUM]) assertMoving(reports, mode);
    assert.ok(reports.at(-1).position > 1000);
    assert.ok(errors.splice(0).every((line) => /CORS|ERR_FAILED/.test(line)));
});

test('page: where the audio context never runs, as without an output, the song moves on', LIMIT, async (t) => {
    const prelude = `Object.defineProperty(AudioContext.prototype, 'state', { value: 'suspended' });`;
    const { page, until, next } = await inPage(t, await serve(t, 'song.mp3', SONG), { prelude });
    await next(2);
    await page.mouse.click(50, 50);
    assertMoving(await until(({ mode }) => mode === SPECTRUM), FAKE);
});

test('page: picked files are probed, and play', LIMIT, async (t) => {
    const { page, until, next, errors } = await inPage(t, 'pick', { args: [] });
    const chosen = once(page, 'filechooser');
    await next(2);
    await page.mouse.click(50, 50);
    const files = { 'song.mp3': SONG, 'tone.wav': tone(2), 'text.mp3': Buffer.from('No sound.') };
    const [chooser] = await chosen;
    await chooser.setFiles(Object.entries(files).map(([name, buffer]) => ({ name, buffer, mimeType: 'audio/mpeg' })));
    const { probed } = (await until(({ position }) => position > 500)).at(-1);
    assert.deepEqual(probed.sort(), [`Wars ${SONG_SECONDS}`, 'text 0', 'tone 2']);
    assert.match(errors.splice(0).join(), /Could not read the sound file/);
});
