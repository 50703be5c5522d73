# Tax posting with 軽課税 chosen in a class list: on an account registered 課税 the posting keeps
# the reduced rate (a registry cannot hold it), for a purchase on the debit side and a sale on the
# credit side, and the ledger nets it at the reduced rate. Every other choice still gives way to the
# registered class: 免税 chosen on 仕入金額 720 stores 課税, 軽課税 chosen on 現金 100 (不課税) or on
# 租税公課 770 (非課税) stores the registered class. Each list then shows no class, so that a reduced
# rate is chosen entry by entry: the next sale on 700 with the lists left as they are stores 課税.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
echo -- 仕入 720 at the reduced rate: 軽課税 on both lists; the credit 現金 takes 不課税
select Form25.List1 軽課税
select Form25.List2 軽課税
type Form25.Text1 110
type Form25.Text2 720
type Form25.Text3 100
type Form25.Text5 10,800
type Form25.Text6 食品仕入
click Form25.Command2
show messages
show Form25.MSFlexGrid1(1)
show Form25.List1
show Form25.List2
echo -- 売上 700 at the reduced rate, on the credit side
select Form25.List1 軽課税
select Form25.List2 軽課税
type Form25.Text1 115
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 5,400
type Form25.Text6 食品売上
click Form25.Command2
show messages
show Form25.MSFlexGrid1(2)
show Form25.List1
show Form25.List2
echo -- the next sale on 700, the lists left as they are: 課税
type Form25.Text1 116
type Form25.Text2 100
type Form25.Text3 700
type Form25.Text5 3,300
type Form25.Text6 雑貨売上
click Form25.Command2
show messages
show Form25.MSFlexGrid1(3)
echo -- 免税 chosen on 仕入 720 gives way to the registered 課税
select Form25.List1 免税
type Form25.Text1 120
type Form25.Text2 720
type Form25.Text3 100
type Form25.Text5 11,000
type Form25.Text6 雑貨仕入
click Form25.Command2
show Form25.MSFlexGrid1(4)
echo -- 軽課税 chosen on 租税公課 770 gives way to the registered 非課税
select Form25.List1 軽課税
type Form25.Text1 125
type Form25.Text2 770
type Form25.Text3 100
type Form25.Text5 200
type Form25.Text6 印紙
click Form25.Command2
show Form25.MSFlexGrid1(5)
show Form25.List1
echo -- the ledger of 仕入 720: 10,800 軽課税 counts 10,000, 11,000 課税 counts 10,000
click Form25.Command1
type Form27.Text1 720
click Form27.Command3
show messages
show Form27.MSFlexGrid1
echo -- the ledger of 売上 700: 5,400 軽課税 counts 5,000, 3,300 課税 counts 3,000
type Form27.Text1 700
click Form27.Command3
show Form27.MSFlexGrid1
echo -- the output-tax ledger: 400 and 300
click Form27.Command6
show messages
show Form27.MSFlexGrid1
