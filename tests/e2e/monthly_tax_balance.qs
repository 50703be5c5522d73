# Each month's balance sheet balances on a mixed journal of 150 entries over the year: sales, expenses,
# fixed assets and every other account, with every class text (standard and reduced rate, untaxed ones,
# an empty class and one with a trailing blank) on either side, amounts of a few yen to 300,000, and
# balanced openings (the two suspense accounts included). At 10 and 8 percent, and at 20 and 4 percent,
# where many net amounts fall on half a yen: a side's tax part is what its net sum leaves of its gross,
# so both totals agree in every month.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command2
click Form32.Command1
click Form32.Command13
click Form33.Command2
echo -- 10 and 8 percent, month 1: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command2
click Form32.Command13
click Form33.Command3
echo -- 10 and 8 percent, month 2: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command3
click Form32.Command13
click Form33.Command4
echo -- 10 and 8 percent, month 3: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command4
click Form32.Command13
click Form33.Command5
echo -- 10 and 8 percent, month 4: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command5
click Form32.Command13
click Form33.Command6
echo -- 10 and 8 percent, month 5: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command6
click Form32.Command13
click Form33.Command7
echo -- 10 and 8 percent, month 6: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command7
click Form32.Command13
click Form33.Command8
echo -- 10 and 8 percent, month 7: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command8
click Form32.Command13
click Form33.Command9
echo -- 10 and 8 percent, month 8: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command9
click Form32.Command13
click Form33.Command10
echo -- 10 and 8 percent, month 9: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command10
click Form32.Command13
click Form33.Command11
echo -- 10 and 8 percent, month 10: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command11
click Form32.Command13
click Form33.Command12
echo -- 10 and 8 percent, month 11: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command12
click Form32.Command13
click Form33.Command13
echo -- 10 and 8 percent, month 12: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command13
click Form33.Command1
echo -- the rates become 20 and 4 percent
type Form19.Text1 20
click Form19.Command2
type Form19.Text2 4
click Form19.Command7
click Form19.Command6
click Form29.Command2
click Form32.Command1
click Form32.Command13
click Form33.Command2
echo -- 20 and 4 percent, month 1: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command2
click Form32.Command13
click Form33.Command3
echo -- 20 and 4 percent, month 2: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command3
click Form32.Command13
click Form33.Command4
echo -- 20 and 4 percent, month 3: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command4
click Form32.Command13
click Form33.Command5
echo -- 20 and 4 percent, month 4: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command5
click Form32.Command13
click Form33.Command6
echo -- 20 and 4 percent, month 5: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command6
click Form32.Command13
click Form33.Command7
echo -- 20 and 4 percent, month 6: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command7
click Form32.Command13
click Form33.Command8
echo -- 20 and 4 percent, month 7: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command8
click Form32.Command13
click Form33.Command9
echo -- 20 and 4 percent, month 8: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command9
click Form32.Command13
click Form33.Command10
echo -- 20 and 4 percent, month 9: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command10
click Form32.Command13
click Form33.Command11
echo -- 20 and 4 percent, month 10: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command11
click Form32.Command13
click Form33.Command12
echo -- 20 and 4 percent, month 11: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command12
click Form32.Command13
click Form33.Command13
echo -- 20 and 4 percent, month 12: line 43, 仮払消費税, 仮受消費税, the two totals
show Form33.MSFlexGrid1(24,7)
show Form33.MSFlexGrid1(17,3)
show Form33.MSFlexGrid1(7,7)
show Form33.MSFlexGrid1(25,3)
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
show messages
