// The figures that only a browser can give, in the columns of Figures.cpp.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { gzipSync } from 'node:zlib';
import {
    AUTOPLAY, ROOT, newPage, openPage, pixelStatistics, setHidden, startServer, until,
} from '../tests/browser/support.js';

const MIDDLE = { x: 560, y: 300, width: 160, height: 160 };
const SONGS = '/assets/music/';

function printFigure(what, value, unit, limit, detail = '') {
    const number = value.toFixed(unit === 'MB' ? 2 : 0).padStart(8);
    const verdict = value <= limit ? 'ok' : 'OVER';
    const bound = `at most ${limit}`;
    console.log(`  ${what.padEnd(42)}${number} ${unit.padEnd(4)}${bound.padEnd(13)}${verdict.padEnd(6)}${detail}`);
}

function measureSizes() {
    console.log('\nWebAssembly and scripts, gzipped');
    const size = (file) => gzipSync(readFileSync(join(ROOT, 'build/site', file))).length / 1000;
    for (const [build, name] of Object.entries({ desktop: 'glimmora', mobile: 'glimmora-mobile' })) {
        const scripts = size('glimmora.js') + size(`${name}.program.js`);
        printFigure(build, size(`${name}.wasm`) + scripts, 'kB', 600, `${scripts.toFixed(0)} kB of scripts`);
    }
}

/** Runs in the page. It counts the draw calls, and keeps hold of the program's memory. */
function watchProgram() {
    window.watched = { draws: 0 };
    const gl = WebGL2RenderingContext.prototype;
    for (const name of ['clear', 'blitFramebuffer', 'drawArraysInstanced', 'drawElementsInstanced']) {
        const original = gl[name];
        gl[name] = function (...args) {
            ++watched.draws;
            return original.apply(this, args);
        };
    }
    const { instantiate } = WebAssembly;
    WebAssembly.instantiate = async (...args) => {
        const result = await instantiate(...args);
        watched.memory = Object.values(result.instance.exports).find((each) => each instanceof WebAssembly.Memory);
        return result;
    };
}

async function measureVisit(t) {
    const { url } = await startServer(t);
    const page = await newPage(t, { args: [AUTOPLAY] });
    const asked = [];
    page.on('request', (request) => asked.push(request));
    const askedFor = (part) => asked.filter((request) => request.url().includes(part));
    const untilLit = () => until('a face', async () => (await pixelStatistics(page, MIDDLE)).lit > 0.3);
    await page.addInitScript(watchProgram);

    console.log('\nA visit to the product page');
    await openPage(page, url);
    await until('the first song', () => askedFor(SONGS).length);
    await untilLit();
    const files = asked.filter((request) => !request.url().includes(SONGS));
    const sizes = await Promise.all(files.map((request) => request.sizes()));
    const bytes = sizes.reduce((sum, size) => sum + size.responseHeadersSize + size.responseBodySize, 0);
    printFigure('received before the first face', bytes / 1e6, 'MB', 4, `${files.length} files, the song aside`);

    for (const number of [2, 3, 4]) {
        await page.evaluate((number) => visualiser.switchVisualizer(number), number);
        await until('its headphones', () => askedFor('.obj').length >= number);
        await sleep(3000);
        await untilLit();
    }
    const session = await page.context().newCDPSession(page);
    const scripts = (await session.send('Runtime.getHeapUsage')).totalSize / 1e6;
    const program = (await page.evaluate(() => watched.memory.buffer.byteLength)) / 1e6;
    const shares = `${program.toFixed(0)} the program's, ${scripts.toFixed(0)} the scripts'`;
    printFigure('heap after all four lifestyles', program + scripts, 'MB', 128, shares);

    const drawsInTwoSeconds = async () => {
        await page.evaluate(() => (watched.draws = 0));
        await sleep(2000);
        return page.evaluate(() => watched.draws);
    };
    const shown = `${await drawsInTwoSeconds()} while shown`;
    await setHidden(page, true);
    printFigure('draw calls in two seconds, hidden', await drawsInTwoSeconds(), '', 0, shown);
    await setHidden(page, false);
    await page.evaluate(() => visualiser.disableVisualizer());
    printFigure('draw calls in two seconds, disabled', await drawsInTwoSeconds(), '', 0, shown);
}

measureSizes();
// The helpers end what they start at the end of a test, and this stands in for one.
const endings = [];
try {
    await measureVisit({ after: (step) => endings.push(step) });
} finally {
    for (const step of endings) await step();
}
