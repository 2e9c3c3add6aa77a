// Peer of the workbook reader benchmarks (bench/xlsx_contra_sheetjs.sh,
// bench/xls_contra_sheetjs.sh), with SheetJS (npm "xlsx").
//   node sheetjs.js gera xlsx ARQUIVO LINHAS   writes an .xlsx sheet of LINHAS rows x 30 columns:
//                                              numbers, decimals, repeated texts (shared
//                                              strings), unique texts, dates, date-times
//   node sheetjs.js gera xls ARQUIVO LINHAS    the same in BIFF8, without the date-times
//   node sheetjs.js le ARQUIVO                 reads it as SheetJS would for a preview: every
//                                              cell's formatted text; prints wall and processor
//                                              time (processor time counts SheetJS's garbage
//                                              collector threads too)
const XLSX = require("xlsx");
const [acao, ...argumentos] = process.argv.slice(2);

// Each benchmark's workbook: the cell kinds its columns cycle through, its repeated text and how
// SheetJS writes it.
const pastas = {
  xlsx: {
    tipos: 6,
    repetido: "São Paulo ",
    opcoes: { bookType: "xlsx", bookSST: true, compression: true },
  },
  xls: { tipos: 5, repetido: "Cidade ", opcoes: { bookType: "biff8" } },
};

function celula(pasta, r, c) {
  switch (c % pasta.tipos) {
    case 0: return { t: "n", v: r * 31 + c };
    case 1: return { t: "n", v: (r * 7 + c) / 100 };
    case 2: return { t: "s", v: pasta.repetido + (r % 97) };
    case 3: return { t: "s", v: "Documento " + r + "-" + c };
    case 4: return { t: "n", v: 44000 + (r % 1000), z: "dd/mm/yyyy" };
    default: return { t: "n", v: 44000 + (r % 1000) + (c * 0.01), z: "dd/mm/yyyy hh:mm" };
  }
}

if (acao === "gera") {
  const [tipo, arquivo, linhasTxt] = argumentos;
  const pasta = pastas[tipo];
  const linhas = Number(linhasTxt);
  const ws = {};
  for (let r = 0; r < linhas; ++r) {
    for (let c = 0; c < 30; ++c) ws[XLSX.utils.encode_cell({ r, c })] = celula(pasta, r, c);
  }
  ws["!ref"] = XLSX.utils.encode_range({ s: { r: 0, c: 0 }, e: { r: linhas - 1, c: 29 } });
  const wb = XLSX.utils.book_new();
  XLSX.utils.book_append_sheet(wb, ws, "Dados");
  XLSX.writeFile(wb, arquivo, pasta.opcoes);
} else {
  const [arquivo] = argumentos;
  const inicio = process.hrtime.bigint();
  const inicioCpu = process.cpuUsage();
  const wb = XLSX.readFile(arquivo, { cellDates: false, sheets: 0 });
  const ws = wb.Sheets[wb.SheetNames[0]];
  const faixa = XLSX.utils.decode_range(ws["!ref"]);
  let celulas = 0;
  for (let r = faixa.s.r; r <= faixa.e.r; ++r) {
    for (let c = faixa.s.c; c <= faixa.e.c; ++c) {
      const cel = ws[XLSX.utils.encode_cell({ r, c })];
      if (cel && cel.w !== undefined) ++celulas;
    }
  }
  const ms = Number(process.hrtime.bigint() - inicio) / 1e6;
  const cpu = process.cpuUsage(inicioCpu);
  const msCpu = (cpu.user + cpu.system) / 1e3;
  console.log(`sheetjs ${ms.toFixed(1)} ms ${msCpu.toFixed(1)} ms-cpu ${celulas} celulas`);
}
